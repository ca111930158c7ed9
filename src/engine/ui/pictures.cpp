/*
 * Finds a picture by name and turns it into a texture, with a cache at each of the two steps. Find
 * resolves a name to a Source, trying SVG files before families, and also remembers names that
 * lead nowhere. GetTexture has the Source draw at a size and Keep stores the result, or, given a
 * wishlist, it sets SVG documents aside for Fulfil to rasterise on several threads. The caches
 * have no lock, so those threads only draw, and the calling thread stores what they drew.
 */
#include "engine/ui/pictures.h"

#include "engine/base/build_info.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/reset.h"
#include "engine/base/text.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <list>
#include <map>
#include <set>
#include <thread>
#include <unordered_map>

namespace luminars::ui {
namespace {

// Families can make any number of names, so what is known of them is forgotten now and then.
constexpr size_t maxKnownNames = 8192;
constexpr int maxSide = 4096;
// Enough to learn whether a painted family has a member.
constexpr glm::ivec2 probeSize{8, 8};

struct Family {
    Pictures::SvgMaker makeSvg;
    Pictures::BitmapMaker makeBitmap;
    Vec2 naturalSize{};
};

// How to draw one picture.
struct Source {
    Vec2 naturalSize{};
    std::function<std::optional<gfx::Bitmap>(glm::ivec2)> render;
    // For a picture made from SVG, which can be rasterised away from the main thread: its document, and the widest
    // it is drawn.
    std::function<std::optional<std::string>()> readSvg;
    int maxWidth = maxSide;
    float leastPrint = 0;

    // Asking for 3000 by 0 from a source limited to 1024 wide gives 1024 by 1.
    glm::ivec2 Pixels(glm::ivec2 size) const
    {
        const glm::ivec2 pixels = glm::clamp(size, 1, maxSide);
        return {std::min(pixels.x, maxWidth), pixels.y};
    }
};

struct CachedTexture {
    std::string key;
    gfx::TexturePtr texture;
    size_t bytes = 0;
};

struct Cache {
    // An empty value means that the name was searched for and not found, so a repeated miss costs
    // no new search.
    std::unordered_map<std::string, std::optional<Source>> sources;
    // The most recently used comes first.
    std::list<CachedTexture> textures;
    std::unordered_map<std::string, std::list<CachedTexture>::iterator> textureByKey;
    size_t bytes = 0;
};

// These are functions so that pictures may be added while statics are still being set up.
Cache& GetCache()
{
    static auto& cache = *new Cache;
    return cache;
}

// A prefix sorts after every longer one that starts with it.
auto& Families()
{
    static std::map<std::string, Family, std::greater<>> families;
    return families;
}

std::set<std::string, std::less<>> reported;
const ResetHook resetHook{[] {
    reported.clear();
    GetCache() = {};
}};

const std::map<std::string, std::filesystem::path>& SvgFiles()
{
    static const auto files = [] {
        std::map<std::string, std::filesystem::path> found;
        const std::filesystem::path folder = AssetsFolder() / "pictures";
        std::error_code error;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
            if (entry.path().extension() == ".svg")
                found[ToLower(entry.path().lexically_relative(folder).replace_extension().generic_string())] = entry;
        }
        return found;
    }();
    return files;
}

std::vector<float> NumbersOf(std::string_view tag, std::string_view attribute)
{
    std::vector<float> numbers;
    // The space in front keeps "width" from matching inside "stroke-width".
    const size_t start = tag.find(fmt::format(" {}=", attribute));
    if (start == tag.npos)
        return numbers;
    const char* const end = tag.data() + tag.size();
    // The 3 skips the space, the equals sign and the opening quote. Reading stops at the first
    // thing that is not a number, so "64px" gives 64.
    for (const char* next = tag.data() + start + attribute.size() + 3; next < end;) {
        float number = 0;
        const auto result = std::from_chars(next, end, number);
        if (result.ec != std::errc())
            break;
        numbers.push_back(number);
        for (next = result.ptr; next < end && (*next == ' ' || *next == ',');)
            ++next;
    }
    return numbers;
}

// Reading only this spares layout from rasterising anything.
std::string RootTag(std::string_view svg)
{
    const size_t start = svg.find("<svg");
    // Line breaks become spaces because NumbersOf looks for a space before the attribute. An
    // unclosed tag runs to the end, as substr cuts an overlong count.
    return start == svg.npos ? "" : ReplaceAll(svg.substr(start, svg.find('>', start) - start), "\n", " ");
}

std::optional<Vec2> SizeOfSvg(std::string_view tag)
{
    const auto width = NumbersOf(tag, "width"), height = NumbersOf(tag, "height"), viewBox = NumbersOf(tag, "viewBox");
    Vec2 size{};
    // Width and height count only together: width="64" with viewBox="0 0 200 100" gives 200 by
    // 100. A size of zero or less makes no picture.
    if (!width.empty() && !height.empty())
        size = {width[0], height[0]};
    else if (viewBox.size() == 4)
        size = {viewBox[2], viewBox[3]};
    return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

// The document is read here for its root tag and again for each drawing, so the source keeps the
// reader and not the text. A failed read has no size, and so makes no source.
std::optional<Source> SvgSource(std::function<std::optional<std::string>()> read)
{
    const std::string tag = RootTag(read().value_or(""));
    const auto size = SizeOfSvg(tag);
    if (!size)
        return std::nullopt;
    // Scenery names the width past which it would rather be stretched than take longer to draw.
    const auto limit = NumbersOf(tag, "data-max-pixels");
    const int maxWidth = !limit.empty() && limit[0] >= 1 ? static_cast<int>(limit[0]) : maxSide;
    const auto print = NumbersOf(tag, "data-least-print");
    return Source{.naturalSize = *size,
                  .render = [read](glm::ivec2 pixels) { return gfx::Bitmap::FromSvg(read().value_or(""), pixels); },
                  .readSvg = read,
                  .maxWidth = maxWidth,
                  .leastPrint = print.empty() ? 0 : print[0]};
}

std::optional<Source> PaintedSource(const Family& family, const std::string& member)
{
    const auto render = [family, member](glm::ivec2 pixels) {
        // Probing a family of 400 by 20 at 8 by 8 scales by 0.02, which gives 8 by 0.4. The height
        // rounds to 0 and is raised to 1.
        const Vec2 scale = Vec2(pixels) / family.naturalSize;
        return family.makeBitmap(member, glm::max(glm::round(family.naturalSize * std::min(scale.x, scale.y)), 1.0f));
    };
    return render(probeSize) ? std::optional(Source{.naturalSize = family.naturalSize, .render = render})
                             : std::nullopt;
}

std::optional<Source> Search(std::string_view name)
{
    const std::string key = ToLower(name);
    if (const auto file = SvgFiles().find(key); file != SvgFiles().end())
        return SvgSource([path = file->second] { return Files::Read(path); });

    for (const auto& [prefix, family] : Families()) {
        if (!key.starts_with(prefix))
            continue;
        // Matching uses the lowered key, but the member is cut from the name as asked, so that
        // makers see its case.
        const std::string member(name.substr(std::min(prefix.size(), name.size())));
        // A family that answers nothing passes the name on to shorter prefixes: "Flags/small/x"
        // goes to "Flags/small/" and then to "Flags/".
        if (auto source = family.makeSvg ? SvgSource([make = family.makeSvg, member] { return make(member); })
                                         : PaintedSource(family, member))
            return source;
    }
    return std::nullopt;
}

// A copy, since a maker may itself use the catalogue.
std::optional<Source> Find(std::string_view name)
{
    auto& sources = GetCache().sources;
    const std::string key(name);
    if (const auto known = sources.find(key); known != sources.end())
        return known->second;
    // A maker run by Search may come back here and change the map, so no iterator is held across
    // the call.
    std::optional<Source> source = Search(name);
    if (sources.size() >= maxKnownNames)
        sources.clear();
    return sources[key] = std::move(source);
}

std::optional<Source> FindOrReport(std::string_view name)
{
    std::optional<Source> source = Find(name);
    if (!source && reported.emplace(name).second)
        Log::Error("There is no picture named \"{}\"", name);
    return source;
}

void AddFamily(std::string_view prefix, Family family)
{
    Families()[ToLower(prefix)] = std::move(family);
    // A new family can supply names that were missing and replace pictures already drawn, so both
    // caches are stale.
    GetCache() = {};
}

gfx::TexturePtr Keep(std::string key, gfx::Bitmap bitmap)
{
    Cache& cache = GetCache();
    const size_t bytes = bitmap.Pixels().size_bytes();
    cache.textures.push_front({key, gfx::Texture::Make(std::move(bitmap)), bytes});
    cache.textureByKey[std::move(key)] = cache.textures.begin();
    cache.bytes += bytes;

    // The newest stays even if it alone is over budget, so there is a front to return. At four
    // bytes a pixel, three pictures of 2048 by 2048 fill the 48 MiB exactly, and a fourth drops
    // the one unused longest.
    while (cache.bytes > Pictures::cacheBudget && cache.textures.size() > 1) {
        cache.bytes -= cache.textures.back().bytes;
        cache.textureByKey.erase(cache.textures.back().key);
        cache.textures.pop_back();
    }
    return cache.textures.front().texture;
}

} // namespace

void Pictures::AddSvgFamily(std::string_view prefix, SvgMaker maker)
{
    AddFamily(prefix, {.makeSvg = std::move(maker)});
}

void Pictures::AddBitmapFamily(std::string_view prefix, Vec2 naturalSize, BitmapMaker maker)
{
    AddFamily(prefix, {.makeBitmap = std::move(maker), .naturalSize = naturalSize});
}

bool Pictures::Has(std::string_view name)
{
    return Find(name).has_value();
}

float Pictures::LeastPrint(std::string_view name)
{
    const auto source = Find(name);
    return source ? source->leastPrint : 0;
}

std::optional<Vec2> Pictures::NaturalSize(std::string_view name)
{
    const auto source = FindOrReport(name);
    return source ? std::optional(source->naturalSize) : std::nullopt;
}

std::optional<gfx::Bitmap> Pictures::Render(std::string_view name, glm::ivec2 size)
{
    const auto source = FindOrReport(name);
    return source ? source->render(source->Pixels(size)) : std::nullopt;
}

gfx::TexturePtr Pictures::GetTexture(std::string_view name, glm::ivec2 size, Wishlist* wishlist)
{
    Cache& cache = GetCache();
    // Made from the size as asked, so widths of 1500 and 2000 are cached apart even where maxWidth
    // draws both alike.
    std::string key = fmt::format("{}x{} {}", size.x, size.y, name);
    if (const auto found = cache.textureByKey.find(key); found != cache.textureByKey.end()) {
        cache.textures.splice(cache.textures.begin(), cache.textures, found->second);
        return found->second->texture;
    }

    // Painted pictures fall through and are drawn at once, wishlist or not.
    if (wishlist) {
        if (const auto source = FindOrReport(name); source && source->readSvg) {
            // The document is made here, since its maker may use the catalogue.
            if (wishlist->keys.insert(key).second)
                wishlist->wishes.push_back({std::move(key), source->readSvg().value_or(""), source->Pixels(size)});
            return nullptr;
        }
    }
    std::optional<gfx::Bitmap> bitmap = Render(name, size);
    // A failure is not cached, so the next call tries again.
    if (!bitmap || bitmap->IsEmpty())
        return nullptr;
    return Keep(std::move(key), std::move(*bitmap));
}

void Pictures::Wishlist::Fulfil()
{
    constexpr unsigned mostThreads = 8;
    std::vector<std::optional<gfx::Bitmap>> drawn(wishes.size());
    std::atomic<size_t> next = 0;
    // Each thread takes the next index from the shared counter, so no two write to the same slot
    // and the results need no lock.
    const auto draw = [&] {
        for (size_t i = next++; i < wishes.size(); i = next++)
            drawn[i] = gfx::Bitmap::FromSvg(wishes[i].svg, wishes[i].pixels);
    };
    {
        // hardware_concurrency may be 0, hence the 1. Twenty wishes on 16 cores give 8 threads: 7
        // helpers and the caller.
        const size_t threads =
            std::min<size_t>({wishes.size(), std::max(1u, std::thread::hardware_concurrency()), mostThreads});
        std::vector<std::jthread> helpers;
        for (size_t i = 1; i < threads; ++i)
            helpers.emplace_back(draw);
        // The helpers join when this block ends, so the drawing is over before the slots are read
        // below.
        draw();
    }
    for (size_t i = 0; i < wishes.size(); ++i) {
        if (drawn[i] && !drawn[i]->IsEmpty())
            Keep(std::move(wishes[i].key), std::move(*drawn[i]));
    }
    wishes.clear();
    keys.clear();
}

size_t Pictures::CachedBytes()
{
    return GetCache().bytes;
}

} // namespace luminars::ui
