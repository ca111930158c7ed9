#pragma once

#include "core/zb_name.h"
#include "engine/ui/ui.h"
#include "menus/menu_group.h"
#include "menus/screen_parameters.h"

namespace luminars {

class UIButtonText;
class ZBUITeam;

// Where the player names the club: its city or a title, then a second word. Every tap renames the club at once, and
// whoever opened the popup saves.
class Menu_PopupChooseTeamName : public MenuWith<CompletionParameters> {
public:
    void Build() override;
    void Open() override;
    void PressBackButton() override;

    // The next title, or second word, of the table after this one, or the first there is. It wraps round.
    static const ZBName* GetNextName(const ZBName* currentName, bool isTitle);

private:
    // One of the two lists.
    struct WordList {
        Handle<ui::ScrollView> scroll;
        Handle<ui::Element> parent;
        std::vector<const ZBName*> words;
        std::vector<Handle<UIButtonText>> buttons;
    };

    static ui::Piece<ui::Element> BuildList(WordList& list, std::string heading, std::string name);
    void FillList(WordList& list, bool isSubtitle);
    static void Mark(const WordList& list, const ZBName* word);
    void OpenTeamName();
    // No word stands for the city.
    void OnNameSelected(bool isSubtitle, const ZBName* word);
    void Apply();
    void Continue();

    WordList titles;
    WordList subtitles;
    Handle<ui::Label> finalSelectedItem;
    Handle<ZBUITeam> myTeamCard;
    Handle<ui::Element> animSelected;
    Handle<ui::Button> btnApply;
    bool firstTime = false;
};

} // namespace luminars
