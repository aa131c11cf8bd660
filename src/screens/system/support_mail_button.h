#pragma once

#include "engine/container/inject.h"
#include "ui/buttons/base_button.h"

namespace tillside {

class IShell;
class ServerSystem;
struct ProjectSettings;

// A button that starts a mail to support, with the version and the player's id in its subject.
class SupportMailButton final : public BaseButton {
public:
    SupportMailButton();

private:
    void OnInjected() override;
    void WriteUs();

    Inject<IShell> _shell{this};
    Inject<ProjectSettings> _settings{this};
    Inject<ServerSystem> _serverSystem{this};
};

} // namespace tillside
