#pragma once

#include "engine/base/vector.h"
#include "engine/gfx/texture.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace luminars::ui {

// The catalogue of pictures. A name is only ever a key here, never part of a path, and its case does not matter.
//
// "Flags/india" is the file assets/pictures/Flags/india.svg if there is one, and otherwise whatever the family
// "Flags/" makes of the member "india". Families with longer prefixes are asked first.
class Pictures {
public:
    // The member is the rest of the name, as it was asked for. Nothing means that the family has no such picture.
    using SvgMaker = std::function<std::optional<std::string>(std::string_view member)>;
    // The same, for pictures that are painted. `size` has the shape of the family's natural size.
    using BitmapMaker = std::function<std::optional<gfx::Bitmap>(std::string_view member, glm::ivec2 size)>;

    // Adding a name or prefix again replaces it. What is added lasts as long as the process.
    static void AddSvgFamily(std::string_view prefix, SvgMaker maker);
    static void AddBitmapFamily(std::string_view prefix, Vec2 naturalSize, BitmapMaker maker);

    // The only query that does not log a missing picture. The others do, once for each name.
    static bool Has(std::string_view name);
    static std::optional<Vec2> NaturalSize(std::string_view name);
    // The height of the smallest capitals that it carries, in the units of its natural size, which an SVG names with
    // `data-least-print`. Zero for a picture without words.
    static float LeastPrint(std::string_view name);
    // The picture drawn afresh, as large as fits in `size` without changing its shape.
    static std::optional<gfx::Bitmap> Render(std::string_view name, glm::ivec2 size);

    // Pictures that were asked for and are not in the cache yet, to be rasterised side by side.
    class Wishlist {
    public:
        bool IsEmpty() const { return wishes.empty(); }
        // Puts them in the cache.
        void Fulfil();

    private:
        friend class Pictures;
        struct Wish {
            std::string key;
            std::string svg;
            glm::ivec2 pixels;
        };
        std::vector<Wish> wishes;
        std::unordered_set<std::string> keys;
    };

    // The same from a cache, which drops what has gone unused the longest when it outgrows its budget. Given a
    // wishlist, a picture made from SVG that is not cached yet goes on it, and nothing is returned for now.
    static gfx::TexturePtr GetTexture(std::string_view name, glm::ivec2 size, Wishlist* wishlist = nullptr);

    static constexpr size_t cacheBudget = 48 << 20;
    static size_t CachedBytes();
};

} // namespace luminars::ui
