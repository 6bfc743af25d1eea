/*
 * Drives the game from a desktop window. Run loops over one cycle: PumpEvents feeds keyboard,
 * touch and UI input, the runtime steps by the measured time, and DrawFrame paints the scene, then
 * the UI, then the ImGui windows on top. The constructor wires up the pieces that depend on the
 * window's GL context and lends pointers to engine-wide audio and capture hooks, which the
 * destructor takes back. Console state lives in members, so a line run by a button, by the input
 * field or by OpenConsoleWith ends up in the same log and history.
 */
#include "front/app/FrontApp.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <filesystem>
#include <string_view>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <optional>

#include "engine/audio/AudioManager.h"
#ifndef SKATELINE_SHIPPING
#include "engine/debug/DebugConsole.h"
#endif
#include "engine/input/Keyboard.h"
#include "engine/input/TouchScreen.h"
#include "engine/prefs/SaveFailures.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIRoot.h"
#include "front/audio/SdlAudioBackend.h"
#include "front/gl/Gl.h"
#include "front/render/FontAtlas.h"
#include "front/render/ImageEffects.h"
#include "front/render/SceneRenderer.h"
#include "front/ui/ItemIcons.h"
#include "front/ui/UIDrawer.h"

namespace front {
namespace {

// The desk keys the game answers to: arrows and A/D steer, Space and Enter confirm, Escape backs.
std::optional<engine::Key> GameKey(SDL_Keycode key) {
  // Keys outside the list give no value, and the callers then leave the keyboard state alone.
  switch (key) {
    case SDLK_LEFT: case SDLK_a: return engine::Key::Left;
    case SDLK_RIGHT: case SDLK_d: return engine::Key::Right;
    case SDLK_SPACE: case SDLK_RETURN: case SDLK_KP_ENTER: return engine::Key::Confirm;
    case SDLK_ESCAPE: return engine::Key::Back;
    default: return std::nullopt;
  }
}

// Turns an SDL point (origin top-left, y down) into drawable pixels with the origin bottom-left,
// as UIRoot expects. With a 400x800 window on an 800x1600 drawable both scales are 2, so (100,
// 200) becomes (200, 1600 - 400) = (200, 1200).
engine::Vector2 BottomLeft(int x, int y, const Window& w) {
  // SDL reports window points; the drawable may be larger on high-density screens.
  int ww = 0, wh = 0;
  SDL_GetWindowSize(w.handle(), &ww, &wh);
  // A window reported with zero size falls back to a scale of 1 instead of dividing by zero.
  float sx = ww > 0 ? static_cast<float>(w.width()) / ww : 1.0f;
  float sy = wh > 0 ? static_cast<float>(w.height()) / wh : 1.0f;
  return {x * sx, static_cast<float>(w.height()) - y * sy};
}

}  // namespace

// The order matters: the window comes first because the ImGui backends take its handle and GL
// context, and the font must be loaded before the UI drawer is given it.
FrontApp::FrontApp(engine::Runtime& runtime, const FrontOptions& options) : runtime_(runtime) {
  window_ = std::make_unique<Window>(options.window);
  scene_ = std::make_unique<SceneRenderer>();
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing of the debug window's layout is worth a file
  // Without the file font_ stays null, and that null is what the UI drawer receives.
  if (std::filesystem::exists(kUiFontPath)) font_ = io.Fonts->AddFontFromFileTTF(kUiFontPath, 48.0f);
  io.FontGlobalScale = 0.4f;  // the console uses the big font small
  ImGui_ImplSDL2_InitForOpenGL(window_->handle(), window_->glContext());
  ImGui_ImplOpenGL3_Init("#version 330");
  ui_ = std::make_unique<UIDrawer>(font_);
  icons_ = std::make_unique<ItemIcons>(runtime_, *scene_);
  ui_->SetItemIcons(icons_.get());
  effects_ = std::make_unique<ImageEffects>();
  ui_->SetImageEffects(effects_.get());
  if (options.sound && !options.window.offscreen) {
    audio_ = std::make_unique<SdlAudioBackend>();
    // The backend is installed only if the device opened. Otherwise audio_ still exists and Run
    // keeps polling it, but the audio manager is never pointed at it.
    if (audio_->IsOpen()) engine::AudioManager::Instance().SetBackend(audio_.get());
  }
  // Gives the engine a real screen size before the first Step, which runs ahead of the first
  // DrawFrame.
  engine::Screen::SetSize(window_->width(), window_->height());
  capture_.app = this;
  engine::ScreenCapture::SetBackend(&capture_);
}

FrontApp::~FrontApp() {
  // Clears the hook only if it is still ours, so a backend installed later by someone else
  // survives.
  if (engine::ScreenCapture::Backend() == &capture_) engine::ScreenCapture::SetBackend(nullptr);
  if (audio_) engine::AudioManager::Instance().SetBackend(nullptr);
  // The backends go down before the ImGui context they belong to. The GL context is still alive
  // here, since window_ is a member and is destroyed only after this body ends.
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

// With no main camera the view keeps ViewCamera's own defaults, so drawing still has something to
// work with.
ViewCamera FrontApp::CurrentCamera() const {
  ViewCamera v;
  if (engine::Camera* c = engine::Camera::main()) {
    v.position = c->transform().position();
    v.rotation = c->transform().rotation();
    v.verticalFovDegrees = c->fieldOfView;
    v.nearPlane = c->nearClipPlane;
    v.farPlane = c->farClipPlane;
  }
  return v;
}

// Drains the SDL queue once per frame. False means quit was requested; events queued behind the
// quit are left unread.
bool FrontApp::PumpEvents() {
  SDL_Event e;
  auto& touch = engine::TouchScreen::Current();
  engine::UIRoot* ui = engine::UIRoot::Main();
  while (SDL_PollEvent(&e)) {
#ifndef SKATELINE_SHIPPING
    // The key that opens the console is not typed into it.
    const bool backquote = (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_BACKQUOTE) ||
                           (e.type == SDL_TEXTINPUT && std::string_view(e.text.text) == "`");
    if (!backquote) ImGui_ImplSDL2_ProcessEvent(&e);
#else
    ImGui_ImplSDL2_ProcessEvent(&e);
#endif
    // ImGui works this flag out in NewFrame, so it reflects the layout of the last drawn frame.
    bool consoleWantsMouse = consoleOpen && ImGui::GetIO().WantCaptureMouse;
    switch (e.type) {
      case SDL_QUIT: return false;
      case SDL_KEYDOWN:
#ifndef SKATELINE_SHIPPING
        // The repeat check makes a held key toggle once instead of flickering the console.
        if (e.key.keysym.sym == SDLK_BACKQUOTE && e.key.repeat == 0) {
          consoleOpen = !consoleOpen;
          focusInput_ = consoleOpen;
        } else if (consoleOpen && e.key.keysym.sym == SDLK_ESCAPE && e.key.repeat == 0) {
          // Escape closes the console first; the game sees it only once the console is shut.
          consoleOpen = false;
          // Leaves the switch here, because consoleOpen is now false and the same press would
          // otherwise go on to the game as Back.
          break;
        }
#endif
        // Typing into the console is not playing.
        if (consoleOpen) break;
        if (auto key = GameKey(e.key.keysym.sym)) engine::Keyboard::Current().Press(*key);
        break;
      case SDL_KEYUP:
        // Releases pass even while the console is open, so a key held when it opened does not stay
        // down in the game.
        if (auto key = GameKey(e.key.keysym.sym)) engine::Keyboard::Current().Release(*key);
        break;
      case SDL_MOUSEBUTTONDOWN:
        // A press taken by the console leaves mouseDown_ false, so the moves and the release that
        // follow it are ignored too.
        if (e.button.button != SDL_BUTTON_LEFT || consoleWantsMouse) break;
        mouseDown_ = true;
        touch.Press(0, BottomLeft(e.button.x, e.button.y, *window_));
        if (ui) ui->PointerDown(BottomLeft(e.button.x, e.button.y, *window_));
        break;
      case SDL_MOUSEMOTION:
        if (!mouseDown_) break;
        touch.Move(0, BottomLeft(e.motion.x, e.motion.y, *window_));
        if (ui) ui->PointerMove(BottomLeft(e.motion.x, e.motion.y, *window_));
        break;
      case SDL_MOUSEBUTTONUP:
        // Tests mouseDown_ and not the console: a press that began in the game is finished even if
        // it is let go over the console.
        if (e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
        mouseDown_ = false;
        touch.Release(0);
        if (ui) ui->PointerUp(BottomLeft(e.button.x, e.button.y, *window_));
        break;
      case SDL_WINDOWEVENT:
        // The releases may go to another window, so held touches and keys are dropped now.
        // Clearing mouseDown_ makes a late button-up a no-op.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          touch.CancelAll();
          engine::Keyboard::Current().ReleaseAll();
          mouseDown_ = false;
          runtime_.SetFocus(false);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          runtime_.SetFocus(true);
        }
        break;
      default: break;
    }
  }
  return true;
}

#ifndef SKATELINE_SHIPPING
void FrontApp::RunConsoleLine(const std::string& line) {
  if (line.empty()) return;
  engine::CommandResult r = engine::DebugConsole::Instance().Run(line);
  consoleLog_.push_back("> " + line);
  if (!r.message.empty()) consoleLog_.push_back((r.ok ? "" : "error: ") + r.message);
  // Only a repeat of the last entry is skipped: help, help is stored once, while help, ShowUI,
  // help is stored as three.
  if (consoleHistory_.empty() || consoleHistory_.back() != line) consoleHistory_.push_back(line);
  historyAt_ = -1;
  scrollLog_ = 3;
}

void FrontApp::OpenConsoleWith(const std::vector<std::string>& lines) {
  consoleOpen = true;
  for (const std::string& line : lines) RunConsoleLine(line);
}

// Static because ImGui takes a plain function pointer; the app comes back through UserData. It
// runs inside InputText, so text is changed through data's own methods, which keep ImGui's length
// and cursor right.
int FrontApp::ConsoleInputCallback(ImGuiInputTextCallbackData* data) {
  auto* self = static_cast<FrontApp*>(data->UserData);
  auto replace = [data](const std::string& text) {
    data->DeleteChars(0, data->BufTextLen);
    data->InsertChars(0, text.c_str());
  };
  if (data->EventFlag == ImGuiInputTextFlags_CallbackCompletion) {
    const std::string typed(data->Buf, static_cast<size_t>(data->BufTextLen));
    const std::string completed = engine::DebugConsole::Instance().CompleteLine(typed);
    if (completed != typed) replace(completed);
    else if (auto names = engine::DebugConsole::Instance().Complete(typed); names.size() > 1) {
      // Nothing more in common: the candidates go to the log.
      self->consoleLog_.push_back(fmt::format("{}", fmt::join(names, "  ")));
      self->scrollLog_ = 3;
    }
  } else if (data->EventFlag == ImGuiInputTextFlags_CallbackHistory && !self->consoleHistory_.empty()) {
    const int last = static_cast<int>(self->consoleHistory_.size()) - 1;
    int& at = self->historyAt_;
    // With three entries, Up from -1 goes to 2, 1, 0 and stays at 0. Down from 0 goes to 1, 2 and
    // then -1, which puts an empty line in the field.
    if (data->EventKey == ImGuiKey_UpArrow) at = at < 0 ? last : std::max(0, at - 1);
    else if (data->EventKey == ImGuiKey_DownArrow && at >= 0) at = at >= last ? -1 : at + 1;
    replace(at < 0 ? std::string() : self->consoleHistory_[static_cast<size_t>(at)]);
  }
  return 0;
}

void FrontApp::DrawConsole() {
  if (!consoleOpen) return;
  ImGui::SetNextWindowSize({static_cast<float>(window_->width()) * 0.9f, static_cast<float>(window_->height()) * 0.5f},
                           ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowPos({static_cast<float>(window_->width()) * 0.05f, 20}, ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Debug console", &consoleOpen)) {
    auto& console = engine::DebugConsole::Instance();
    // The panels a tester opens most, a click away; the row wraps in a narrow window.
    const char* quick[] = {"ShowUaConsole", "PrintDynamicVars", "HideUI", "ShowUI", "help"};
    const ImGuiStyle& style = ImGui::GetStyle();
    const float right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
    for (size_t i = 0; i < std::size(quick); ++i) {
      if (ImGui::SmallButton(quick[i])) RunConsoleLine(quick[i]);
      if (i + 1 == std::size(quick)) break;
      const float next = ImGui::CalcTextSize(quick[i + 1]).x + style.FramePadding.x * 2;
      // The next button stays on this row only if it fits. With the last button ending at 300,
      // spacing 8 and a next width of 90, 398 fits in 400 but not in 390.
      if (ImGui::GetItemRectMax().x + style.ItemSpacing.x + next < right) ImGui::SameLine();
    }
    if (ImGui::CollapsingHeader("Commands"))
      for (const auto& c : console.List()) {
        ImGui::TextUnformatted(c.Usage().c_str());
        if (!c.description.empty()) {
          ImGui::SameLine();
          ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
          ImGui::TextWrapped("%s", c.description.c_str());
          ImGui::PopStyleColor();
        }
      }
    ImGui::Separator();
    // Long answers wrap at the window's edge instead of running off it; the newest stays in view.
    const float inputHeight = ImGui::GetFrameHeightWithSpacing() * 2.0f;
    // A negative height tells ImGui to fill the window except for that much at the bottom, which
    // keeps room for the input row.
    if (ImGui::BeginChild("##log", {0, -inputHeight}, false)) {
      for (const auto& line : consoleLog_) {
        // Matches the prefix RunConsoleLine puts before a failed command's message.
        const bool error = line.rfind("error: ", 0) == 0;
        if (error) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1.0f, 0.45f, 0.4f, 1.0f));
        ImGui::TextWrapped("%s", line.c_str());
        if (error) ImGui::PopStyleColor();
      }
      // Twice: a log just grown is measured only on the frame after.
      if (scrollLog_ > 0) {
        ImGui::SetScrollHereY(1.0f);
        --scrollLog_;
      }
    }
    ImGui::EndChild();
    char buffer[512] = {};
    std::snprintf(buffer, sizeof buffer, "%s", consoleInput_.c_str());
    // Focus goes to the next widget, so this must come before InputText; the flag is cleared so it
    // happens once per opening.
    if (focusInput_) ImGui::SetKeyboardFocusHere();
    focusInput_ = false;
    const ImGuiInputTextFlags flags = ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_CallbackCompletion |
                                      ImGuiInputTextFlags_CallbackHistory;
    if (ImGui::InputText("##command", buffer, sizeof buffer, flags, &FrontApp::ConsoleInputCallback, this)) {
      RunConsoleLine(buffer);
      consoleInput_.clear();
      // -1 means the widget just submitted: Enter drops the focus, and this returns it so that
      // commands can be typed in a row.
      ImGui::SetKeyboardFocusHere(-1);
    } else {
      consoleInput_ = buffer;
    }
    // What Tab would complete to, while the command word is being typed.
    if (!consoleInput_.empty() && consoleInput_.find(' ') == std::string::npos) {
      std::vector<std::string> names = console.Complete(consoleInput_);
      if (!names.empty() && names.size() <= 8) {
        ImGui::SameLine();
        ImGui::TextDisabled("%s", fmt::format("{}", fmt::join(names, "  ")).c_str());
      }
    }
  }
  // ImGui needs End after each Begin, even when Begin returns false for a collapsed window.
  ImGui::End();
}
#else
void FrontApp::DrawConsole() {}
void FrontApp::OpenConsoleWith(const std::vector<std::string>&) {}
#endif

void FrontApp::DrawSaveNotice() {
  // saveNoticeShown_ is never reset, so closing the notice does not bring it back on later
  // failures.
  if (!saveNoticeShown_ && engine::SaveFailures::Count() > 0) saveNoticeShown_ = saveNoticeOpen_ = true;
  if (!saveNoticeOpen_) return;
  const float w = static_cast<float>(window_->width());
  // The pivot of 0.5 centres the window on the point. In a 1000x2000 window the centre is (500,
  // 600) and the size 850x400.
  ImGui::SetNextWindowPos({w * 0.5f, static_cast<float>(window_->height()) * 0.3f}, ImGuiCond_Appearing, {0.5f, 0.5f});
  // A set size: a window that fits itself is hidden on its first frame, and a picture has one.
  ImGui::SetNextWindowSize({w * 0.85f, static_cast<float>(window_->height()) * 0.2f}, ImGuiCond_Appearing);
  if (ImGui::Begin("Progress not saved", &saveNoticeOpen_, ImGuiWindowFlags_NoCollapse)) {
    ImGui::TextWrapped("Your progress could not be saved. The game goes on, but what you win now may be lost.");
    ImGui::TextWrapped("%s", engine::SaveFailures::First().c_str());
    if (ImGui::Button("OK")) saveNoticeOpen_ = false;
  }
  ImGui::End();
}

void FrontApp::DrawFrame() {
  int w = window_->width(), h = window_->height();
  engine::Screen::SetSize(w, h);
  if (engine::UIRoot* ui = engine::UIRoot::Main()) icons_->Prepare(*ui);
  scene_->Draw(runtime_, CurrentCamera(), w, h);
  effects_->RunCameraEffects(w, h);
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  // The background draw list lies beneath all ImGui windows, which keeps the console and the save
  // notice above the game's UI.
  if (engine::UIRoot* ui = engine::UIRoot::Main()) ui_->Draw(*ui, *ImGui::GetBackgroundDrawList(), w, h);
  DrawConsole();
  DrawSaveNotice();
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

bool FrontApp::SaveShot(const std::string& path) {
  // The console's log scrolls to its newest line on the frame after it grew.
  while (consoleOpen && scrollLog_ > 0) DrawFrame();
  DrawFrame();
  return SaveFramebufferPng(path, window_->width(), window_->height());
}

int FrontApp::Run() {
  Uint64 last = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  while (PumpEvents()) {
    Uint64 now = SDL_GetPerformanceCounter();
    // Divides in double before narrowing, as raw counter values are too large for a float. 160000
    // ticks at 10000000 per second give 0.016 s.
    float dt = static_cast<float>(static_cast<double>(now - last) / frequency);
    last = now;
    runtime_.Step(dt);
    if (audio_) audio_->Poll();
    DrawFrame();
    window_->Swap();
  }
  return 0;
}

}  // namespace front
