#pragma once

#include "engine/gfx/bitmap.h"

#include <functional>
#include <memory>
#include <vector>

namespace luminars::gfx {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct TextureOptions {
    // Tiles instead of stretching its edge.
    bool repeat = false;
    // For anything seen much smaller than it is, as most things in 3D are.
    bool mipmaps = false;
    // Off gives hard-edged texels.
    bool smooth = true;
};

// A picture that can be drawn, with the texture coordinate (0, 0) at its top left. Nothing touches GL until it is
// first drawn, so the game's logic runs without a context. Shaders see it with premultiplied alpha.
class Texture {
public:
    static TexturePtr Make(Bitmap bitmap, TextureOptions options = {});
    // `paint` runs when the texture is first drawn, which may be never. It should give a picture of `size`.
    static TexturePtr Painted(glm::ivec2 size, std::function<Bitmap()> paint, TextureOptions options = {});
    // One white pixel.
    static const TexturePtr& White();
    // A white disc that fades out towards its edge, for glows, particles and shadows.
    static const TexturePtr& SoftDot();

    Texture(glm::ivec2 size, std::function<Bitmap()> paint, TextureOptions options);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    glm::ivec2 Size() const { return size; }

    // Changes the picture in place, for everything that shows this texture.
    void Replace(Bitmap bitmap);
    void Repaint(glm::ivec2 newSize, std::function<Bitmap()> newPaint);
    // Overwrites one part, which must lie inside the texture.
    void Patch(glm::ivec2 corner, Bitmap part);

    // What the texture holds now. This draws on GL if the picture has been uploaded or rendered.
    Bitmap Read();

    // Uploads what is waiting and binds the texture to the active unit.
    void Bind();
    // The GL name, after uploading what is waiting.
    unsigned Id();

private:
    struct PendingPatch {
        glm::ivec2 corner;
        Bitmap part;
    };

    Bitmap Paint() const;
    void Create();

    glm::ivec2 size;
    TextureOptions options;
    std::function<Bitmap()> paint;
    std::vector<PendingPatch> patches;
    bool needsUpload = true;
    unsigned id = 0;
};

} // namespace luminars::gfx
