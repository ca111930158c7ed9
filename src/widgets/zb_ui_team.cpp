/*
 * Lays out a team badge in one of five looks, and a strip of three squad ratings with the last
 * change to each. The constructors bind handles to the labels, and the later calls write through
 * those handles, so the layout is decided once. The strip keeps the ratings it last showed in its
 * history: Setup fills that before a change, and ShowChange afterwards compares it with the
 * squad's ratings and moves it on. Overall, batting and bowling keep that order in all its arrays.
 */
#include "widgets/zb_ui_team.h"

#include "art/figure/zb_logo_creator.h"
#include "core/zb_main_data.h"

namespace luminars {
namespace {

namespace color = theme::color;
using ui::Align;

std::array<int, 3> SquadRatings()
{
    // The ratings are read afresh from the loaded main data, so the file must be there before a
    // control is set up.
    const ZBSquad& squad = ZBMainData::file->mySquad;
    return {squad.GetOvr(), squad.GetBattingOvr(), squad.GetBowlingOvr()};
}

// A figure after its mark, on a dark tag.
ui::Piece<ui::Element> Tag(ui::Child mark, ui::Child figure, float textSize)
{
    // The measures follow the text: at a text size of 60 the gap is 10, the side padding and
    // radius 20, and the height 72.
    return ui::Row(mark, figure)
        .Gap(textSize / 6)
        .Padding({textSize / 3, 0})
        .Height(textSize * 1.2f)
        .Box({.color = color::deep, .radius = textSize / 3});
}

} // namespace

ZBUITeam::ZBUITeam(Look look, float crestSize, std::string placeholder) : nameCleared(std::move(placeholder))
{
    const bool isCrest = look == Look::Crest;
    const bool isAside = look == Look::CrestAside;
    // A crest of 200 gives text of 52 in a Column, while in a Row its 84 is held to 72; a Crest of
    // 100 gives 26, which is raised to 32.
    const float textSize = Clamp(crestSize * (look == Look::Column || isCrest || isAside ? 0.26f : 0.42f), 32, 72);
    const float figureSize = std::max(30.0f, textSize * 0.85f);
    const Align align = look == Look::Row ? Align::Start : look == Look::RowReversed ? Align::End : Align::Center;

    auto crest = ui::Make<ZBLogoCreator>().Size(crestSize).BIND(logo);
    auto title = theme::Heading(nameCleared).TextSize(textSize, 24).AlignText(align).Plain().BIND(txtName);
    auto rating =
        Tag(theme::Subheading("OVR").TextSize(std::max(26.0f, figureSize * 0.7f)).Tint(color::quiet).Hidden(isCrest),
            theme::Subheading("-").TextSize(figureSize).Tint(color::gold).BIND(txtOvr), figureSize);
    auto chemistry = Tag(ui::Icon("link", figureSize * 0.8f, color::good),
                         theme::Subheading().TextSize(figureSize).Tint(color::good).BIND(txtChem), figureSize)
                         .Hidden()
                         .BIND(chemParent);

    auto self = ui::Edit(*this);
    // Set and Clear write the name in whichever look, so the title is added here too, though
    // hidden, to keep txtName bound.
    if (isCrest) {
        // The rating sits on one corner of the crest and the chemistry on the one across from it, so that even a
        // small crest has room for both.
        self.Size(crestSize).Add(
            crest, title.Hidden(),
            ui::Stack(rating.At(ui::anchor::bottomRight, {6, 6}), chemistry.At(ui::anchor::topLeft, {-6, -6}))
                .Cover()
                .IgnorePointer()
                .BIND(ratings));
        return;
    }
    if (isAside) {
        self.Flow(ui::Flow::Row)
            .Gap(crestSize / 7)
            .Add(crest, title.Hidden(),
                 ui::Column(std::move(rating), std::move(chemistry))
                     .Gap(4)
                     .Justify(Align::Center)
                     .AlignItems(Align::Start)
                     .BIND(ratings));
        return;
    }
    auto figures = ui::Row(std::move(rating), std::move(chemistry)).Gap(8).Justify(align).BIND(ratings);
    if (look == Look::Column) {
        self.Flow(ui::Flow::Column).Gap(6).Justify(Align::Center).Add(crest, title, figures);
    } else {
        self.Flow(ui::Flow::Row).Gap(crestSize / 7).Justify(align);
        self.Add(crest, ui::Column(title, figures).Gap(2).Justify(Align::Center));
        // The crest was added first, at the left of the texts; as the last child it stands at
        // their right.
        if (look == Look::RowReversed)
            logo->SetAsLastSibling();
    }
}

void ZBUITeam::Set(const ZBTeam& shownTeam, int overallOverride)
{
    logo->SetLogo(shownTeam);
    txtName->SetText(shownTeam.GetName());
    txtOvr->SetText(std::to_string(overallOverride != 0 ? overallOverride : shownTeam.GetOvr()));
    const int chemistry = shownTeam.GetChemistry();
    txtChem->SetText(std::to_string(chemistry));
    chemParent->SetActive(chemistry > 0);
    // The copy is made before the former one is released, so a caller may pass *Team() back in.
    team = std::make_shared<ZBTeam>(shownTeam);
}

void ZBUITeam::Set(const ZBSquad& squad)
{
    Set(*squad.GetTeam(true));
}

void ZBUITeam::Clear()
{
    txtName->SetText(nameCleared);
    txtOvr->SetText("-");
    chemParent->SetActive(false);
}

OverallChangeText::OverallChangeText() : Label({}, theme::style::subheading)
{
    SetActive(false);
}

void OverallChangeText::SetText(std::string_view text, bool playAnimation, bool isPositive, bool isNeutral)
{
    constexpr float travel = 36, seconds = 0.7f;
    // This class's own SetText hides the one in Label, hence the qualified call.
    Label::SetText(text);
    SetColor(isPositive ? color::good : isNeutral ? color::quiet : color::danger);
    SetActive(true);
    if (!playAnimation)
        return;
    // A gain leaps up into its place, and a loss drops into it.
    ui::SlideIn(*this, {0, isPositive ? travel : -travel}, seconds)
        .SetEase(isPositive ? Ease::OutBack : Ease::OutBounce);
    ui::FadeIn(*this);
}

SquadOverallChangeControl::SquadOverallChangeControl()
{
    // The change has a place kept for it, so that nothing shifts when it shows.
    const auto rating = [this](std::string title, Color tint, ui::Child change) {
        return ui::Row(theme::Subheading(std::move(title)).TextSize(32).Tint(color::quiet),
                       theme::Heading().Tint(tint).BIND(txtRating), ui::Stack(change).Width(52))
            .Gap(10);
    };
    ui::Edit(*this)
        .Flow(ui::Flow::Row)
        .Gap(8)
        .Height(theme::tapSize)
        .Padding({theme::gap, 0, 4, 0})
        .Box({.color = color::deep.WithAlpha(0.5f), .radius = theme::radius});
    // BIND adds one label to txtRating per call, so the order of these calls must match that of
    // SquadRatings.
    Add(rating("OVR", color::gold, ui::Make<OverallChangeText>().BIND(txtOvr)));
    Add(rating("BAT", color::text, ui::Make<OverallChangeText>().BIND(txtBat)));
    Add(rating("BWL", color::text, ui::Make<OverallChangeText>().BIND(txtBowl)));
}

void SquadOverallChangeControl::Setup()
{
    // Before this the history holds zeros, so without it a first ShowChange would report a rating
    // of 70 as +70.
    SetHistory();
    for (const auto& label : {txtOvr, txtBat, txtBowl})
        label->Hide();
}

void SquadOverallChangeControl::ShowChange()
{
    // SetHistory overwrites the history, so the old figures are copied first.
    const std::array before = history;
    SetHistory();
    const std::array labels{txtOvr, txtBat, txtBowl};
    for (int i = 0; i < Count(labels); ++i) {
        // From 70 to 73 reads "+3"; from 73 to 71 reads "-2", whose sign comes from to_string.
        if (const int change = history[i] - before[i]; change != 0)
            labels[i]->SetText((change > 0 ? "+" : "") + std::to_string(change), true, change > 0, change == 0);
    }
}

void SquadOverallChangeControl::SetHistory()
{
    history = SquadRatings();
    for (int i = 0; i < Count(history); ++i)
        txtRating[i]->SetText(std::to_string(history[i]));
}

} // namespace luminars
