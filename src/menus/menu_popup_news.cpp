/*
 * Shows news stories in a popup and as a short teaser elsewhere in the menus. The popup works in
 * two ways, chosen in Open: it presents one picked story and marks it as read, or it browses the
 * stories already read with arrows and a page count. Both ways end in ShowNewsItem, which fills
 * the widgets and stores the link that the action button follows. The stories themselves live in
 * the player's save data, so a story marked as read is followed by a save. The teaser shares the
 * choice of picture with the popup.
 */
#include "art/pictures/picture_names.h"
#include "art/theme.h"
#include "content/pictures.h"
#include "core/zb_main_data.h"
#include "engine/base/text.h"
#include "engine/ui/pictures.h"
#include "menus/menu_system_controller.h"
#include "menus/ui_news_small.h"
#include "platform/platform.h"
#include "widgets/zb_menu_audio.h"

namespace luminars {
namespace {

// Counted in characters and without the three dots, so a shortened teaser has 82 characters.
constexpr int longestTeaser = 79;

ZBNews& News()
{
    return ZBMainData::file->userData.news;
}

// The backend names it, so it may be none of ours.
std::string PictureOf(const ZBNewsItem& item)
{
    const std::string name = content::picture::Undated(item.logo);
    return ui::Pictures::Has(name) ? name : art::picture::gameMark;
}

// Shows the newest unread story, or lets the player leaf through those already read.
class Menu_Popup_News : public MenuWith<NewsParameters> {
public:
    void Build() override
    {
        SetAsPopup();
        // The step may leave the list at either end; CheckSetNewsStory brings the index back into
        // range before it is used.
        const auto turn = [this](int pages) {
            pages > 0 ? ZBMenuAudio::Positive() : ZBMenuAudio::Negative();
            currentIndex += pages;
            CheckSetNewsStory();
        };
        Add(theme::Popup(
            theme::PopupOptions{.title = "News", .width = 1560, .height = 860},
            ui::Stack(ui::Row(theme::Banner(theme::Hue::Blue)
                                  .Add(theme::Glow(theme::color::text).Cover(), ui::Picture().Grow().BIND(logoImage))
                                  .Width(480)
                                  .AlignSelf(ui::Align::Stretch),
                              ui::Column(theme::Heading().Tint(theme::color::gold).Plain().BIND(txtHeading),
                                         ui::ScrollDown(theme::Body().TopText().Plain().BIND(txtText)).Grow())
                                  .Grow())
                          .Gap(theme::margin)
                          .BIND(story),
                      theme::EmptyNote("There is no news just now.", "article").BIND(noNews))
                .Grow(),
            ui::Row(theme::IconButton("chevron_left").BIND(btnPrev).OnClick([turn] { turn(-1); }),
                    theme::Caption().OneLine().CenterText().MinWidth(120).BIND(txtPage),
                    theme::IconButton("chevron_right").BIND(btnNext).OnClick([turn] { turn(1); }), ui::Spacer(),
                    theme::PrimaryButton("Let's go").Width(380).BIND(btnLetsGo).OnClick([this] { TryCTANews(); }))
                .Height(theme::buttonHeight)));
    }

    void Open() override
    {
        MenuGroup::Open();
        // Parameters count only if they came with this opening. Otherwise the popup shows a single
        // story, whatever an earlier opening asked for.
        isBrowsing = hasNewParameters && parameters.showOldNews;
        const std::string id = PickedId();
        // Without a story there is nothing to present, so the popup goes back at once. When
        // browsing it stays open and shows the empty note.
        if (id.empty() && !isBrowsing) {
            Menus().GoBack();
            return;
        }

        currentIndex = 0;
        ShowPicked(id);
        // A story that comes from the read list is not in the queue, and so causes no save. The id
        // is a copy, and stays valid while the lists change.
        if (!isBrowsing && luminars::Contains(News().queuedNews, id)) {
            News().MarkAsRead(id);
            ZBMainData::SaveFile();
        }
    }

private:
    // The stories change with the week while the popup is open; a story that is no longer told is not leafed to.
    void OnEnable() override
    {
        // New data refreshes the popup only while browsing; a single story stays in front of the
        // player. The index is kept, so a reload leaves the player at the same position if the
        // list is still long enough.
        ZBNews::onNewsLoaded.Subscribe(whileEnabled, [this] {
            if (isBrowsing)
                ShowPicked(PickedId());
        });
    }

    // Takes the last story of the queue, or else the first of the read ones. The result is empty
    // when there is neither.
    static std::string PickedId()
    {
        std::string id = News().HasNewNews() ? News().queuedNews.back() : "";
        if (id.empty() && !News().readNews.empty())
            id = News().readNews.front();
        return id;
    }

    // Starts from the state of a single story, with no arrows and no page count. When browsing,
    // CheckSetNewsStory then replaces the picked story with the read one at currentIndex; if none
    // has been read, the picked story stays.
    void ShowPicked(const std::string& id)
    {
        btnPrev->SetActive(false);
        btnNext->SetActive(false);
        txtPage->SetText("");
        ShowNewsItem(News().GetNewsItem(id));
        if (isBrowsing)
            CheckSetNewsStory();
    }

    void ShowNewsItem(const ZBNewsItem* item)
    {
        story->SetActive(item != nullptr);
        noNews->SetActive(!item);
        // Set before the early return, so that a missing story leaves no link behind from the one
        // before it.
        ctaLink = item ? item->ctaLink : "";
        btnLetsGo->SetActive(!ctaLink.empty());
        if (!item)
            return;
        txtHeading->SetText(item->title);
        txtText->SetText(item->desc);
        logoImage->SetPicture(PictureOf(*item));
    }

    void CheckSetNewsStory()
    {
        const int count = Count(News().readNews);
        if (count == 0)
            return;
        // With three stories, a step on from index 2 gives 3 and is brought back to 2, shown as "3
        // of 3". The list may also have become shorter since the last step.
        currentIndex = Clamp(currentIndex, 0, count - 1);
        ShowNewsItem(News().GetNewsItem(News().readNews[currentIndex]));
        // An arrow that leads nowhere keeps its place, so that the other does not move from under the pointer.
        for (const auto& [arrow, leadsOn] :
             {std::pair{btnPrev, currentIndex > 0}, {btnNext, currentIndex < count - 1}}) {
            // Undoes the hiding in ShowPicked. From here on an arrow is switched off through its
            // alpha and the pointer flag, which leaves it in the layout.
            arrow->SetActive(true);
            arrow->alpha = leadsOn ? 1 : 0;
            arrow->ignoresPointer = !leadsOn;
        }
        txtPage->SetText(fmt::format("{} of {}", currentIndex + 1, count));
    }

    // Web links open outside the game and leave the popup open. The two known words close it
    // before moving on, and "bp" closes it even if there is no season to show. Other links do
    // nothing beyond the sound.
    void TryCTANews()
    {
        ZBMenuAudio::Positive();
        if (ctaLink.starts_with("http://") || ctaLink.starts_with("https://")) {
            platform::Get().device.OpenLink(ctaLink);
        } else if (ctaLink == "storePacks") {
            Menus().menuSystem->ClosePopupMenu(false);
            Menus().GoToGoldBuy(StoreTab::Packs);
        } else if (ctaLink == "bp") {
            Menus().menuSystem->ClosePopupMenu(false);
            const ZBProgressData& progress = ZBMainData::file->progressData;
            if (const auto season = progress.GetCurrentBattlepass(); season && progress.CanSeeBattlepass())
                Menus().GoToBattlepass(season, false);
        }
    }

    Handle<ui::Element> story;
    Handle<ui::Element> noNews;
    Handle<ui::Image> logoImage;
    Handle<ui::Label> txtHeading;
    Handle<ui::Label> txtText;
    Handle<ui::Label> txtPage;
    Handle<ui::Button> btnPrev;
    Handle<ui::Button> btnNext;
    Handle<ui::Button> btnLetsGo;
    std::string ctaLink;
    int currentIndex = 0;
    bool isBrowsing = false;
};

REGISTER_SCREEN(Menu_Popup_News);

} // namespace

UINewsSmall::UINewsSmall()
{
    ui::Edit(*this)
        .Flow(ui::Flow::Row)
        .Box(theme::PanelBox())
        .Padding({20, 8})
        .Gap(16)
        .Add(ui::Picture().Size(theme::tapSize).BIND(newsImage),
             ui::Column(theme::Subheading().TextSize(38, 32).Plain().BIND(txtHeading),
                        theme::Caption().OneLine().Plain().MayShorten().BIND(txtDesc))
                 .Gap(0)
                 .Justify(ui::Align::Center)
                 .Grow());
}

void UINewsSmall::SetNews(const ZBNewsItem& item)
{
    txtHeading->SetText(item.title);
    // The line breaks are replaced one for one by spaces, so the shortened length still holds.
    txtDesc->SetText(ReplaceAll(Shorten(item.desc), "\n", " "));
    newsImage->SetPicture(PictureOf(item));
}

// Works in characters and not bytes, so a letter of several bytes is not cut in two. A text of 79
// characters is returned whole; one of 80 keeps 79 and gains the dots.
std::string UINewsSmall::Shorten(std::string_view description)
{
    if (CharacterCount(description) <= longestTeaser)
        return std::string(description);
    return FirstCharacters(description, longestTeaser) + "...";
}

} // namespace luminars
