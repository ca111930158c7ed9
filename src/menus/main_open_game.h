#pragma once

#include "engine/scene/scenes.h"
#include "engine/ui/bar.h"
#include "engine/ui/label.h"

namespace luminars {

// The title picture, with a bar and a line of status. The boot scene and the intro screen both show it.
class TitleCard : public ui::Element {
public:
    TitleCard();

    Handle<ui::Bar> imgProgressBar;
    Handle<ui::Label> txtStatus;
    // Tells the player when the backend cannot be reached.
    Handle<ui::Element> offlineNote;
};

// The boot scene: it loads the save, signs in, and then lets the menu scene in.
class MainOpenGame : public Node {
public:
    MainOpenGame();

private:
    void Start() override;
    void SignIn();
    Steps OpenLobbyOnceSignedIn(std::shared_ptr<SceneLoad> load);

    Handle<TitleCard> card;
    bool hasSignedIn = false;
};

// What fills the scenes "main" and "lobby".
void BuildMainScene(Node& root);
void BuildLobbyScene(Node& root);

} // namespace luminars
