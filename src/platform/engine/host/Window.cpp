/*
 * Opens an SDL window with an OpenGL ES 3 context and reports its size in pixels. Construction
 * runs in a fixed order: hints, video system, context attributes, window, context, and last the
 * swap interval, which needs a current context. The native objects sit together in one struct
 * whose member order also decides how they are torn down. Failures to get a display or a context
 * are thrown as host errors.
 */
#include "platform/engine/host/Window.h"

#include <fmt/core.h>

#include <algorithm>
#include <string_view>

#include "platform/engine/host/HostError.h"
#include "platform/engine/host/Sdl.h"

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#endif

namespace Engine {
namespace {

constexpr PixelSize SmallestSize{180, 320};
constexpr int TallestDefault = 1920;

/// SDL's video system, running for as long as this lives.
class Video {
 public:
  explicit Video(Window::Mode mode) {
    // Left alone, SDL falls back to drawing offscreen, and a player without a display would see nothing
    // happen.
    if (mode == Window::Mode::Offscreen) {
      // The override priority beats an SDL_VIDEODRIVER set in the environment, which a plain hint
      // would yield to.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!SDL_getenv("SDL_VIDEODRIVER")) {
      // The drivers are tried from left to right, so X11 comes first even in a Wayland session.
      SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    // SDL turns SIGINT and SIGTERM into quit events, which nobody reads from an offscreen window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, mode == Window::Mode::Offscreen ? "1" : "0");
    // Without this SDL would also send each touch as a mouse event, and one tap would arrive
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window into focus also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw HostError(fmt::format("There is no display to open a window on ({})", SDL_GetError()));
    }
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
};

PixelSize SizeForDesktop() {
  // These bounds stay in use if the display cannot be queried.
  SDL_Rect desktop{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const int height = std::clamp(desktop.h * 9 / 10, SmallestSize.height, TallestDefault);
  // Dividing by 16 first makes both sides whole multiples, so the shape is exactly 9 to 16. A
  // usable height of 720 gives 648, then 40 steps: 360 by 640.
  return {height / 16 * 9, height / 16 * 16};
}

/// Whether waiting for the display still leaves sixty frames a second.
bool DisplayKeepsUp(SDL_Window* window) {
  SDL_DisplayMode display{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &display);
  // The rate is a whole number, so a 59.94 Hz display may show up as 59. An unknown rate is 0 and
  // turns waiting off.
  return display.refresh_rate >= 59;
}

/// The leak checker would report what the graphics driver's globals hold, once the driver is unloaded.
void KeepDriverLoaded() {
#ifdef __SANITIZE_ADDRESS__
  for (const link_map* library = _r_debug.r_map; library; library = library->l_next) {
    // RTLD_NOLOAD touches only libraries that are already loaded, and RTLD_NODELETE keeps them
    // mapped until the process ends.
    dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
#endif
}

}  // namespace

// Members are destroyed in reverse order: the context before its window, and both before the video
// system shuts down.
struct Window::Native {
  explicit Native(Mode mode) : video(mode) {}

  Video video;
  SdlPointer<SDL_Window, SDL_DestroyWindow> window;
  SdlPointer<void, SDL_GL_DeleteContext> context;
};

Window::Window(const std::string& title, std::optional<PixelSize> size, Mode mode)
    : m_Native(std::make_unique<Native>(mode)) {
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const auto [width, height] = size.value_or(SizeForDesktop());
  constexpr Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  auto& [video, window, context] = *m_Native;
  window.reset(
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
  if (window) context.reset(SDL_GL_CreateContext(window.get()));
  // A failed window leaves the context empty as well, so this one test covers both.
  if (!context) throw HostError(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));
  KeepDriverLoaded();

  // A window asked for below the smallest size keeps its own size as the minimum instead of being
  // enlarged.
  SDL_SetWindowMinimumSize(window.get(), std::min(width, SmallestSize.width),
                           std::min(height, SmallestSize.height));
  SDL_GL_SetSwapInterval(DisplayKeepsUp(window.get()) ? 1 : 0);
}

// Defined here because the unique pointer needs the complete Native type to delete it.
Window::~Window() = default;

PixelSize Window::Size() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(m_Native->window.get(), &size.width, &size.height);
  return size;
}

float Window::PixelDensity() const {
  int width = 0;
  SDL_GetWindowSize(m_Native->window.get(), &width, nullptr);
  // A surface 2160 pixels wide in a window 1080 units wide gives 2.
  return static_cast<float>(Size().width) / static_cast<float>(std::max(width, 1));
}

void Window::Present() {
  SDL_GL_SwapWindow(m_Native->window.get());
}

}  // namespace Engine
