/*
 * Adds a HeroBot to the player's character and hands it the parts of the hero and scene it plays
 * through, once the hero and the segment templates are known to exist.
 */
#include "game/scenes/BotSeat.h"

#include "engine/levelgen/SegmentProjector.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/flow/GameController.h"
#include "game/hero/control/SkatesController.h"
#include "game/hero/motor/CharacterMotor.h"
#include "game/scenes/GameSegmentTemplates.h"
#include "game/scenes/MainLevelPorts.h"

namespace Orvn {

HeroBot* AttachBot(MainLevelPorts& ports, BotStyle style, uint32_t seed) {
  auto* controller = GameController::Instance();
  engine::GameObject* hero = controller ? controller->PlayerCharacter() : nullptr;
  // Checked before AddComponent, so a refused call leaves the hero unchanged.
  if (!hero || !ports.Templates()) return nullptr;
  auto& bot = hero->AddComponent<HeroBot>();
  bot.style = style;
  bot.seed = seed;
  bot.controller = engine::Ref<SkatesController>(hero->GetComponent<SkatesController>());
  bot.motor = engine::Ref<CharacterMotor>(hero->GetComponent<CharacterMotor>());
  bot.projector = engine::Ref<engine::SegmentProjector>(hero->GetComponent<engine::SegmentProjector>());
  // The touch camera is optional: without it inputCamera keeps its default and the bot is still
  // returned.
  if (engine::GameObject* camera = hero->scene().Find("TouchInputCamera", true))
    bot.inputCamera = engine::Ref<engine::Camera>(camera->GetComponent<engine::Camera>());
  // The bot gets the library's address, so the templates must outlive it.
  bot.library = &ports.Templates()->Library();
  return &bot;
}

}  // namespace Orvn
