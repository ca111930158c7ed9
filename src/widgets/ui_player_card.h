#pragma once

#include "art/theme.h"
#include "core/currency_type.h"
#include "meta/zb_reward.h"

namespace luminars {

class Cricketer;
class CricketerModified;
class UILevelProgress;
class UIPlayerCardDrag;
class UITimerLabel;
struct ZBCharacterCustomisation;
struct ZBKit;
struct ZBLogo;
struct ZBTeam;
struct ZBTeamShard;
struct ZBXP;

// A cricketer's head and shoulders. It is square, and is drawn only once it comes into view.
class UICharacterSprite : public ui::Element {
public:
    UICharacterSprite();

    // With the cricketer's own face, in the colours of their nation.
    void SetCharacter(const Cricketer& cricketer);
    // Anybody, in a cap. A colour that cannot be read is white.
    void SetCharacterSprite(const ZBCharacterCustomisation& skin, const ZBCharacterCustomisation& hairColour,
                            std::string_view shirtColour, std::string_view hatColour);
    const std::string& GetPicture() const { return picture; }

private:
    std::unique_ptr<Node> CloneSelf() const override;
    void Paint(ui::Painter& painter) override;

    std::string picture;
};

// A confidence level as up to three stars, of a better metal every three levels.
class UIPlayerStarRating : public ui::Element {
public:
    explicit UIPlayerStarRating(float starSize = 48);

    void SetLevel(int level);

    std::vector<Handle<ui::Image>> stars;
};

// The card: a cricketer, a team, or any reward. It is 300 by 420 and scales to any width or height that it is given.
//
// It is its own button, but every Set leaves it deaf to the pointer, until SetInteractive(true).
class UIPlayerCard : public ui::Button {
public:
    using Owned = std::shared_ptr<CricketerModified>;
    using OwnedAction = std::function<void(Owned)>;

    // How much it tells of an owned cricketer.
    enum class Detail {
        // Stars and the loan. For opponents, and in a match.
        Plain,
        // Also the matches left, or that the contract has run out, and a thin bar of confidence.
        Squad,
        // In place of that bar, the contract against its cap and the price of refilling it.
        Contract,
    };

    static constexpr float revealSeconds = 0.6f;
    static constexpr float enterSeconds = 0.35f;

    // It starts face down.
    explicit UIPlayerCard(Detail detail = Detail::Squad);

    // Answers whether the reward deserves to be shown off as new. With `additionToTeamShard`, a team's card shows the
    // player's whole collection of it.
    bool SetReward(const ZBReward& newReward, bool additionToTeamShard = false);
    void SetCharacter(const Cricketer& rosterCricketer);
    // One that the roster lacks leaves the card face down.
    void SetCharacter(Owned owned);
    bool SetIfNewReward(bool isNewReward) const;
    void SetCurrency(const ZBCurrency& amount);
    void SetXP(const ZBXP& xp);
    void SetBattlepass(const std::string& passId);
    void SetCustomisation(const ZBKit& kit);
    void SetCustomisation(const ZBLogo& logo);
    void SetPack(const ZBPack& shownPack);
    // A shard is owned when it is the very record in the player's collection.
    void SetTeam(const ZBTeamShard& shard, bool showBlockedIfNotOwned, bool showUpgradeProgress);
    void SetTeamShard(std::shared_ptr<ZBTeamShard> shard, bool showBlockedIfNotOwned, bool showUpgradeProgress);
    // Empties it and turns it face down.
    void HideEverything();

    void SetInteractive(bool isInteractive) { ignoresPointer = !isInteractive; }
    void ShowCover(float coverAlpha = 1);
    void HideCover();
    bool IsCovered() const;
    // Faint, as an empty place.
    void SetTranslucent(bool isTranslucent);
    // Drops are told through UIPlayerCardDrag::OnDragCardToCard.
    void SetDraggable(bool isDraggable);
    // The red mark on its corner. Every Set takes it off.
    void SetAttention(bool needsAttention);
    void ShowChemistry(const ZBTeam& team);
    // Dims the card under an Upgrade button, until that is pressed.
    void ShowButtons(OwnedAction onUpgrade);
    void HideButtonsAll();

    // For a small copy of a card that is shown whole on the same screen: all its print repeats that one. Call it after
    // the Set.
    void MarkPrintAsRepeat();
    // For a card beside a title that names what it shows: the words in its picture, as on a pack, repeat that title.
    // Call it after the Set.
    void MarkPictureAsNamed();
    // For a card as small as an icon beside a title that names its cricketer: it keeps its picture, rating and name,
    // and drops the print that would be too small to read. Call it after the Set.
    void ShowAsToken();

    // Turns it face up.
    void AnimateReveal();
    void AnimateEnter();
    // A tap does this by itself.
    void AnimateClicked();

    // What it shows. Whatever it does not show is empty. SetSelected and IsSelected are the button's.
    std::optional<ZBReward> reward;
    std::optional<ZBCurrency> currency;
    const Cricketer* cricketer = nullptr;
    Owned cricketerModified;
    const ZBPack* pack = nullptr;
    std::shared_ptr<ZBTeamShard> teamShard;

    // Both count from the next Set. The second puts the level and its points on the bar of confidence.
    Detail detail;
    bool showUpgrades = false;

private:
    void Paint(ui::Painter& painter) override;
    void OnTap() override;
    bool WantsDrag(Vec2 setOff, bool wasHeld) const override;

    // Empties the card and turns it face up in this frame.
    void Begin(const std::string& frame);
    void ShowAmount(const std::string& frame, int amount);
    ui::Image& ShowItem(const char* frame, const std::string& picture, std::string_view title, std::string kind);
    void ShowLoan();
    void ShowConfidence();
    void ShowContract();
    void RenewContract();

    // What the animations move.
    Handle<ui::Element> body;
    // Holds the face, which is made afresh by every Set: a card costs only what it shows.
    Handle<ui::Element> cardParent;
    Handle<ui::Element> ownedBadges;
    Handle<ui::Image> cardCover;
    Handle<ui::Element> attention;
    Handle<ui::Element> chemObject;
    Handle<ui::Element> upgradeParent;
    Handle<UIPlayerCardDrag> drag;
    Tween animation;
};

// Gives a new image the picture of a kit. One that is not in the catalogue is photographed, which takes a moment.
void ShowKit(ui::Image& image, const ZBKit& kit);
// The picture of a pack, or a gift box when we have none for it.
std::string PackPicture(const ZBPack& pack);
// The same without its words, for a pack shown too small for them to read, with no name beside it.
std::string PlainPackPicture(const ZBPack& pack);

} // namespace luminars
