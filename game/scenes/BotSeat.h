#pragma once
// Puts the bot on the hero the main scene built, wired to the hero's own skates, motor,
// projector and touch camera: what the headless run and the script driver play with.
#include <cstdint>

#include "game/hero/bot/HeroBot.h"

namespace Orvn {

class MainLevelPorts;

// The bot, or none when the scene has no hero (or no segment templates to read lines from).
HeroBot* AttachBot(MainLevelPorts& ports, BotStyle style, uint32_t seed);

}  // namespace Orvn
