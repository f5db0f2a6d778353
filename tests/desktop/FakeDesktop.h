#pragma once

#include <QPointer>
#include <QWidget>
#include <utility>

#include "Desktop.h"

namespace petlyashka::testing {

// A desktop with no display behind it: monitors in the screen's pixels that a
// test lays out and changes, and a window manager that tells one frame for
// every window when the test says so. Places and sizes are Qt's own, on its
// offscreen platform. The current desktop while it lives.
class FakeDesktop final : public Desktop {
 public:
  explicit FakeDesktop(std::vector<Monitor> monitors) : monitors_(std::move(monitors)) {}

  // The monitors change as one burst, gone naming those that went.
  void ChangeMonitors(std::vector<Monitor> monitors, const QStringList& gone = {}) {
    monitors_ = std::move(monitors);
    for (const MonitorWatch& watch : monitorWatches_) {
      if (watch.context != nullptr) {
        watch.changed(gone);
      }
    }
  }

  // The window manager tells frame round every window, from now on.
  void TellFrames(QMargins frame) {
    frame_ = frame;
    for (const FrameWatch& watch : frameWatches_) {
      if (watch.token != nullptr) {
        watch.told(frame);
      }
    }
  }

  std::vector<Monitor> Monitors() override { return monitors_; }

  void OnMonitorChanges(QObject& context,
                        std::function<void(const QStringList& gone)> changed) override {
    monitorWatches_.push_back({&context, std::move(changed)});
  }

  std::optional<QMargins> FrameTold(QWidget& /*window*/) override { return frame_; }

  std::unique_ptr<QObject> OnFrameTold(QWidget& /*window*/,
                                       std::function<void(QMargins)> told) override {
    auto token = std::make_unique<QObject>();
    frameWatches_.push_back({token.get(), std::move(told)});
    return token;
  }

 private:
  struct MonitorWatch {
    QPointer<QObject> context;
    std::function<void(const QStringList&)> changed;
  };
  struct FrameWatch {
    QPointer<QObject> token;
    std::function<void(QMargins)> told;
  };

  std::vector<Monitor> monitors_;
  std::optional<QMargins> frame_;
  std::vector<MonitorWatch> monitorWatches_;
  std::vector<FrameWatch> frameWatches_;
};

}  // namespace petlyashka::testing
