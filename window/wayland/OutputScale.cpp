#include "OutputScale.h"

#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformscreen.h>
#include <wayland-client-core.h>
#include <wayland-client-protocol.h>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "WaylandClient.h"

namespace petlyashka {

namespace {

// The library's calls, looked up once; all of them or none.
struct Calls {
  decltype(wl_proxy_marshal_flags)* marshal =
      FromWaylandClient<decltype(wl_proxy_marshal_flags)>("wl_proxy_marshal_flags");
  decltype(wl_proxy_add_listener)* addListener =
      FromWaylandClient<decltype(wl_proxy_add_listener)>("wl_proxy_add_listener");
  decltype(wl_proxy_get_version)* version =
      FromWaylandClient<decltype(wl_proxy_get_version)>("wl_proxy_get_version");
  decltype(wl_proxy_create_wrapper)* wrap =
      FromWaylandClient<decltype(wl_proxy_create_wrapper)>("wl_proxy_create_wrapper");
  decltype(wl_proxy_wrapper_destroy)* unwrap =
      FromWaylandClient<decltype(wl_proxy_wrapper_destroy)>("wl_proxy_wrapper_destroy");
  decltype(wl_proxy_set_queue)* setQueue =
      FromWaylandClient<decltype(wl_proxy_set_queue)>("wl_proxy_set_queue");
  decltype(wl_proxy_destroy)* destroy =
      FromWaylandClient<decltype(wl_proxy_destroy)>("wl_proxy_destroy");
  decltype(wl_display_create_queue)* createQueue =
      FromWaylandClient<decltype(wl_display_create_queue)>("wl_display_create_queue");
  decltype(wl_event_queue_destroy)* destroyQueue =
      FromWaylandClient<decltype(wl_event_queue_destroy)>("wl_event_queue_destroy");
  decltype(wl_display_roundtrip_queue)* roundtrip =
      FromWaylandClient<decltype(wl_display_roundtrip_queue)>("wl_display_roundtrip_queue");
  const wl_interface* registryInterface =
      FromWaylandClient<const wl_interface>("wl_registry_interface");
  const wl_interface* outputInterface =
      FromWaylandClient<const wl_interface>("wl_output_interface");

  [[nodiscard]] bool All() const {
    return marshal != nullptr && addListener != nullptr && version != nullptr && wrap != nullptr &&
           unwrap != nullptr && setQueue != nullptr && destroy != nullptr &&
           createQueue != nullptr && destroyQueue != nullptr && roundtrip != nullptr &&
           registryInterface != nullptr && outputInterface != nullptr;
  }
};

const Calls& Library() {
  static const Calls calls;
  return calls;
}

// wl_output's version 4 tells the output's name, which Qt gives the screen.
constexpr std::uint32_t kOutputVersion = 4;

// A listener as the library takes every one: a table of functions, which it
// only reads.
template <typename Listener>
void (**Implementation(const Listener& listener))() {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast,cppcoreguidelines-pro-type-const-cast)
  return reinterpret_cast<void (**)()>(const_cast<Listener*>(&listener));
}

// What the compositor tells of one output.
struct Output {
  wl_proxy* proxy = nullptr;
  QString name;
  int width = 0;
  int height = 0;
  bool turned = false;  // a quarter turn: its mode's width is the screen's height
};

struct Outputs {
  wl_proxy* registry = nullptr;
  std::vector<std::unique_ptr<Output>> found;
};

Output& Of(void* data) {
  return *static_cast<Output*>(data);
}

// NOLINTBEGIN(bugprone-easily-swappable-parameters): the protocol's own signatures
void Geometry(void* data, wl_output* /*output*/, int32_t /*x*/, int32_t /*y*/, int32_t /*width*/,
              int32_t /*height*/, int32_t /*subpixel*/, const char* /*make*/, const char* /*model*/,
              int32_t transform) {
  // 90 and 270 degrees, flipped or not, are the odd transforms.
  Of(data).turned = (transform & 1) != 0;
}

void Mode(void* data, wl_output* /*output*/, uint32_t flags, int32_t width, int32_t height,
          int32_t /*refresh*/) {
  if ((flags & WL_OUTPUT_MODE_CURRENT) != 0) {
    Of(data).width = width;
    Of(data).height = height;
  }
}
// NOLINTEND(bugprone-easily-swappable-parameters)

void Done(void* /*data*/, wl_output* /*output*/) {}

void Scale(void* /*data*/, wl_output* /*output*/, int32_t /*factor*/) {}

void Name(void* data, wl_output* /*output*/, const char* name) {
  Of(data).name = QString::fromUtf8(name);
}

void Description(void* /*data*/, wl_output* /*output*/, const char* /*description*/) {}

constexpr wl_output_listener kOutputListener{Geometry, Mode, Done, Scale, Name, Description};

void Global(void* data, wl_registry* /*registry*/, uint32_t name, const char* interface,
            uint32_t version) {
  const Calls& calls = Library();
  if (std::strcmp(interface, calls.outputInterface->name) != 0) {
    return;
  }
  auto& outputs = *static_cast<Outputs*>(data);
  const std::uint32_t bound = std::min(version, kOutputVersion);
  auto output = std::make_unique<Output>();
  // wl_registry_bind() of the client header, through the library's own call.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): the library's request call takes varargs
  output->proxy = calls.marshal(outputs.registry, WL_REGISTRY_BIND, calls.outputInterface, bound, 0,
                                name, calls.outputInterface->name, bound, nullptr);
  if (output->proxy == nullptr) {
    return;
  }
  calls.addListener(output->proxy, Implementation(kOutputListener), output.get());
  outputs.found.push_back(std::move(output));
}

void GlobalRemove(void* /*data*/, wl_registry* /*registry*/, uint32_t /*name*/) {}

constexpr wl_registry_listener kRegistryListener{Global, GlobalRemove};

// Every output the compositor has, with its mode and name, read on a queue of
// the game's own, so that none of it reaches Qt's own handlers.
std::vector<std::unique_ptr<Output>> ReadOutputs(wl_display* display) {
  const Calls& calls = Library();
  Outputs outputs;
  wl_event_queue* queue = calls.createQueue(display);
  auto* wrapper = static_cast<wl_proxy*>(calls.wrap(display));
  calls.setQueue(wrapper, queue);
  // wl_display_get_registry() of the client header.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): the library's request call takes varargs
  outputs.registry = calls.marshal(wrapper, WL_DISPLAY_GET_REGISTRY, calls.registryInterface,
                                   calls.version(wrapper), 0, nullptr);
  if (outputs.registry != nullptr) {
    calls.addListener(outputs.registry, Implementation(kRegistryListener), &outputs);
    // The outputs, then what each of them tells.
    calls.roundtrip(display, queue);
    calls.roundtrip(display, queue);
  }
  for (const auto& output : outputs.found) {
    if (calls.version(output->proxy) >= WL_OUTPUT_RELEASE_SINCE_VERSION) {
      // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): the library's request call takes varargs
      calls.marshal(output->proxy, WL_OUTPUT_RELEASE, nullptr, calls.version(output->proxy),
                    WL_MARSHAL_FLAG_DESTROY);
    } else {
      calls.destroy(output->proxy);
    }
    output->proxy = nullptr;
  }
  if (outputs.registry != nullptr) {
    calls.destroy(outputs.registry);
  }
  calls.unwrap(wrapper);
  calls.destroyQueue(queue);
  return std::move(outputs.found);
}

}  // namespace

std::optional<double> OutputScale(const QScreen& screen) {
  auto* display = static_cast<wl_display*>(
      QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("wl_display"));
  if (display == nullptr || !Library().All()) {
    return std::nullopt;
  }
  const std::vector<std::unique_ptr<Output>> outputs = ReadOutputs(display);
  // The screen's own output by its name; where the compositor names none,
  // the one output there is.
  const auto named = std::find_if(outputs.begin(), outputs.end(), [&](const auto& output) {
    return output->name == screen.name();
  });
  const Output* output = named != outputs.end() ? named->get()
                         : outputs.size() == 1  ? outputs.front().get()
                                                : nullptr;
  const int units = screen.handle()->geometry().width();
  if (output == nullptr || output->width <= 0 || units <= 0) {
    return std::nullopt;
  }
  // The compositor rounds the logical size to whole units (1463 for 2560
  // pixels at 175 %), and tells a fractional scale in 120ths of a pixel
  // (wp_fractional_scale_v1): the nearest 120th is the output's scale.
  constexpr double kScaleSteps = 120;
  const double scale = static_cast<double>(output->turned ? output->height : output->width) / units;
  return std::round(scale * kScaleSteps) / kScaleSteps;
}

}  // namespace petlyashka
