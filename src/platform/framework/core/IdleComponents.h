#pragma once

#include "platform/framework/core/FrameworkComponent.h"

namespace Framework {

/// Says how the application is being run.
class BaseComponent : public FrameworkComponent {
 public:
  /// Whether an editor serves the assets, so that resources need no initialisation. There is no editor.
  bool EditorResourceMode() const { return false; }
};

// These have a place in the registry and do nothing.
class ConfigComponent : public FrameworkComponent {};
class DataNodeComponent : public FrameworkComponent {};
class DebuggerComponent : public FrameworkComponent {};
class DownloadComponent : public FrameworkComponent {};
class NetworkComponent : public FrameworkComponent {};
class ObjectPoolComponent : public FrameworkComponent {};
class WebRequestComponent : public FrameworkComponent {};

}  // namespace Framework
