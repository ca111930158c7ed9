/*
 * Works out how much of the ball a player can see, by laying a grid of samples over its disc and
 * finding what hides each one. LookAtBall builds the samples, then marks them in three passes: the
 * edge of the picture, the interface, and the figures between the ball and the camera. A sample
 * keeps the first coverer that claims it, as an index into one shared list of names, so the order
 * of the passes decides who is blamed. The figures are tested triangle by triangle against the
 * depth of the ball's front surface.
 */
#include "drive/ball_sight.h"

#include "art/figure/figure_renderer.h"
#include "art/ground/ground_layout.h"
#include "drive/inspect/survey.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/mesh.h"
#include "engine/host/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "gameplay/ui/match_popups.h"
#include "gameplay/ui/runs_panels.h"
#include "gameplay/zb_game_ball.h"
#include "gameplay/zb_game_control.h"

#include <numeric>

namespace luminars::drive {
namespace {

// Fainter than this, the ball shows through.
constexpr float leastOpacity = 0.5f;
// Points across the ball's disc, from edge to edge.
constexpr int samplesAcross = 11;
// Round a figure's feet, wide enough for a raised bat, a dive or a leap.
constexpr float figureReach = 2.4f;
// Above the figure's node, before its scale is applied. The reach is measured from this point.
constexpr float figureMiddleHeight = 1.1f;

bool IsShownOver(const Node& node)
{
    // An inactive parent hides the node whatever its own flag says, so the walk goes up to the
    // root.
    for (const Node* each = &node; each; each = each->Parent()) {
        if (!each->IsActive())
            return false;
    }
    return true;
}

// The panels that a boundary or a wicket brings up belong over the ball.
bool IsAllowedOverBall(ui::Element& element)
{
    for (ui::Element* each = &element; each; each = each->ParentElement()) {
        if (dynamic_cast<const ZBUIBoundaryPanel*>(each) || dynamic_cast<const ZBUIBatterOutPanel*>(each))
            return true;
    }
    return false;
}

// Fading multiplies down the tree, while the box and the picture are alternatives, of which the
// stronger counts. A box of alpha 0.8 in a parent of alpha 0.5 comes to 0.4, under leastOpacity,
// and so hides nothing. An image without a picture is judged by its box alone.
float Opacity(const ui::Element& element)
{
    float alpha = 1;
    for (const ui::Element* each = &element; each; each = each->ParentElement())
        alpha *= each->alpha;
    const auto* image = dynamic_cast<const ui::Image*>(&element);
    const bool isSolidPicture = image && !image->GetPicture().empty();
    return alpha * std::max(element.box.color.a, isSolidPicture ? image->GetColor().a : 0.0f);
}

std::string FigureName(const ZBGameControl& control, const Node& figure)
{
    const auto is = [&](const Handle<CricketerCreator>& creator) { return creator && &creator->GetNode() == &figure; };
    if (is(control.creatorBatter1))
        return "the striker";
    if (is(control.creatorBatter2))
        return "the non-striker";
    if (is(control.creatorBowler))
        return "the bowler";
    // The renderer's node may lie deeper than the fielder itself, so the walk climbs to the
    // ancestor directly under fieldersParent and takes the name from there.
    for (const Node* each = &figure; each->Parent(); each = each->Parent()) {
        if (each->Parent() == control.fieldersParent.Get())
            return "the fielder " + each->name;
    }
    return "the figure " + figure.name;
}

// A point of the picture, in pixels, and how far in front of the camera the ball is there.
struct Sample {
    Vec2 pixel;
    // Of the ball's front surface at this point, not of its middle.
    float ballDepth;
    // Into `Coverers`, or -1 while the ball shows there.
    int hiddenBy = -1;
};

// Where a point of the world is drawn: its pixel and its depth along the camera's view.
struct Projected {
    Vec2 pixel;
    float depth;
};

class Picture {
public:
    explicit Picture(const gfx::Camera& camera)
        : camera(camera), view(camera.GetView()), size(float(Screen::Width()), float(Screen::Height()))
    {
    }

    Projected Project(Vec3 point) const
    {
        const Vec4 clip = view.worldToClip * Vec4(point, 1);
        // Clip coordinates run from -w to w with y upwards, and the viewport from 0 to 1 with y
        // downwards: x equal to w gives 0.5 + 0.5 = 1, the right edge. The clamp avoids a division
        // by zero at or behind the camera. The pixel means nothing there, so callers must look at
        // the depth, which is returned unclamped.
        const Vec2 inViewport = 0.5f + Vec2(clip.x, -clip.y) / (2 * std::max(clip.w, 1e-4f));
        return {(camera.viewport.corner + inViewport * camera.viewport.size) * size, clip.w};
    }

    // The radius in pixels of a sphere that far away.
    float PixelsAcross(float radius, float depth) const
    {
        // Half the viewport's height in pixels, scaled by the projection and divided by the depth.
        // With a projection term of 2 and a full viewport 720 pixels high, a radius of 0.1 at
        // depth 10 gives 0.1 * 2 * 720 / 2 / 10 = 7.2 pixels. The depth must be above zero.
        return radius * view.projection[1][1] * camera.viewport.size.y * size.y / 2 / depth;
    }

    bool Contains(Vec2 pixel) const
    {
        const Vec2 corner = camera.viewport.corner * size;
        const Vec2 end = corner + camera.viewport.size * size;
        // The left and top edges belong to the viewport, the right and bottom ones do not, as with
        // pixel indices.
        return pixel.x >= corner.x && pixel.y >= corner.y && pixel.x < end.x && pixel.y < end.y;
    }

    // Kept by reference, so the camera must outlive this object. The view and the size are fixed
    // when it is built.
    const gfx::Camera& camera;
    const gfx::View view;
    const Vec2 size;
};

// Marks the samples that one triangle, in front of the ball, hides.
void Cover(std::span<Sample> samples, const std::array<Projected, 3>& corner, int coverer)
{
    const Vec2 a = corner[0].pixel, b = corner[1].pixel, c = corner[2].pixel;
    // Twice the area, with a sign that depends on the winding. Dividing by it below makes the
    // weights positive inside the triangle for either winding, so back faces hide the ball too. A
    // triangle seen edge-on has no area to divide by and is skipped.
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (std::abs(area) < 1e-6f)
        return;
    for (Sample& sample : samples) {
        if (sample.hiddenBy >= 0)
            continue;
        const Vec2 p = sample.pixel;
        // The share of each corner in this point. The three add up to 1, and a negative one puts
        // the point outside the triangle.
        const float wa = ((b.x - p.x) * (c.y - p.y) - (b.y - p.y) * (c.x - p.x)) / area;
        const float wb = ((c.x - p.x) * (a.y - p.y) - (c.y - p.y) * (a.x - p.x)) / area;
        const float wc = 1 - wa - wb;
        if (wa < 0 || wb < 0 || wc < 0)
            continue;
        // Depth is not linear across the picture, but its inverse is.
        const float depth = 1 / (wa / corner[0].depth + wb / corner[1].depth + wc / corner[2].depth);
        // Halfway in the picture between corners at depths 2 and 6, the depth is 1 / (0.25 +
        // 0.083) = 3, not 4. What lies level with the ball's surface does not hide it.
        if (depth < sample.ballDepth)
            sample.hiddenBy = coverer;
    }
}

// Marks the samples that each figure hides, as it was drawn: the same meshes, bent by the same bones.
void CoverByFigures(const ZBGameControl& control, const Picture& picture, std::span<Sample> samples, Vec2 ballPixel,
                    float ballPixels, float ballDepth, std::vector<std::string>& coverers)
{
    // Positions at this depth or closer are not used, since their pixels run off towards infinity.
    constexpr float nearest = 0.05f;
    gfx::DrawList list(picture.view);
    std::vector<const Node*> figures;
    for (gfx::Renderer* renderer : gfx::Renderer::Active()) {
        auto* figure = dynamic_cast<art::FigureRenderer*>(renderer);
        if (!figure || !(picture.camera.layers & gfx::Layer::Mask(figure->LayerIndex())))
            continue;
        const Node& node = figure->GetNode();
        // The length of the first axis stands for the whole scale, so the figure is taken to be
        // scaled evenly.
        const float scale = glm::length(Vec3(node.WorldMatrix()[0]));
        const Projected middle = picture.Project(node.Position() + worldUp * figureMiddleHeight * scale);
        const float reach = figureReach * scale;
        // Wholly behind the ball, or nowhere near it in the picture.
        if (middle.depth - reach >= ballDepth)
            continue;
        // The reach is measured in pixels at the figure's nearest side, where it looks largest, so
        // the test errs towards keeping a figure. One that reaches up to the camera skips the test
        // and is kept, as its size in pixels cannot be worked out.
        if (middle.depth - reach > nearest &&
            glm::distance(middle.pixel, ballPixel) > ballPixels + picture.PixelsAcross(reach, middle.depth - reach))
            continue;
        figure->Submit(list);
        figures.push_back(&node);
    }
    if (figures.empty())
        return;

    // Which figure a mesh belongs to, by the order in which they came in: every mesh of a figure shares its placement.
    std::vector<Projected> corners;
    list.VisitSolidMeshes([&](const gfx::Mesh& mesh, const Mat4& toWorld, std::span<const Mat4> bones) {
        const Vec3 origin(toWorld[3]);
        const auto owner = std::ranges::min_element(
            figures, {}, [&](const Node* node) { return glm::distance(node->Position(), origin); });
        const std::string name = FigureName(control, **owner);
        // A figure made of several meshes enters its name once, so the samples that they hide add
        // up under one index.
        const auto found = std::ranges::find(coverers, name);
        const int coverer = static_cast<int>(found - coverers.begin());
        if (found == coverers.end())
            coverers.push_back(name);

        corners.clear();
        for (const gfx::Vertex& vertex : mesh.Vertices()) {
            Vec3 position = vertex.position;
            if (!bones.empty()) {
                // The blend is the second bone's share: 0.25 takes three quarters of the first
                // bone and one quarter of the second. Bones act on the mesh's own space, so this
                // comes before toWorld.
                const Mat4 skin =
                    bones[vertex.bones[0]] * (1 - vertex.boneBlend) + bones[vertex.bones[1]] * vertex.boneBlend;
                position = Vec3(skin * Vec4(position, 1));
            }
            corners.push_back(picture.Project(Vec3(toWorld * Vec4(position, 1))));
        }
        const std::vector<uint32_t>& indices = mesh.Indices();
        const Vec2 low = ballPixel - ballPixels, high = ballPixel + ballPixels;
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const std::array triangle{corners[indices[i]], corners[indices[i + 1]], corners[indices[i + 2]]};
            const auto [nearCorner, farCorner] =
                std::ranges::minmax(triangle, {}, [](const Projected& each) { return each.depth; });
            // One that reaches behind the camera is left out: no figure stands that close.
            if (nearCorner.depth <= nearest || nearCorner.depth >= ballDepth)
                continue;
            // A cheap comparison of bounding boxes, which spares most of the work per sample for
            // triangles that cannot touch the ball's disc.
            const Vec2 from = glm::min(glm::min(triangle[0].pixel, triangle[1].pixel), triangle[2].pixel);
            const Vec2 to = glm::max(glm::max(triangle[0].pixel, triangle[1].pixel), triangle[2].pixel);
            if (to.x < low.x || to.y < low.y || from.x > high.x || from.y > high.y)
                continue;
            Cover(samples, triangle, coverer);
        }
    });
}

} // namespace

// The control must have a ball with a model. When the ball is hidden or outside the picture, only
// the reason is filled in, and the share stays at 0, so callers must read unseen first.
BallSight LookAtBall(const ZBGameControl& control)
{
    const ZBGameBall& ball = *control.gameBall;
    if (!IsShownOver(*ball.model))
        return {.unseen = "the ball is hidden"};
    const gfx::Camera* camera = gfx::Camera::Main();
    const std::optional<Vec2> pixel = camera ? camera->WorldToScreen(ball.ShownPosition()) : std::nullopt;
    if (!pixel || pixel->x < 0 || pixel->y < 0 || pixel->x >= Screen::Width() || pixel->y >= Screen::Height())
        return {.unseen = "the ball is outside the picture"};

    const Picture picture(*camera);
    const Node* leather = ball.model->Find("leather");
    // The leather may be scaled apart from the model around it, so its own matrix gives the size
    // when there is such a node.
    const float scale = glm::length(Vec3((leather ? *leather : *ball.model).WorldMatrix()[0]));
    const float radius = art::ground::ballRadius * scale;
    const Projected middle = picture.Project(ball.ShownPosition());
    // At least half a pixel, so that the samples of a distant ball still spread over one pixel.
    const float pixels = std::max(picture.PixelsAcross(radius, middle.depth), 0.5f);

    std::vector<Sample> samples;
    constexpr float half = (samplesAcross - 1) / 2.0f;
    for (int row = 0; row < samplesAcross; ++row) {
        for (int column = 0; column < samplesAcross; ++column) {
            // Runs from -1 to 1: column 0 gives (0 - 5) / 5 = -1 and column 10 gives 1. Points of
            // the square outside the disc are dropped. An offset of (0.6, 0) has a squared length
            // of 0.36, so the surface there is 0.8 of the radius nearer than the middle. The
            // middle point is kept in any case, so there is at least one sample to divide by.
            const Vec2 offset = (Vec2(column, row) - half) / half;
            const float fromMiddle = glm::dot(offset, offset);
            if (fromMiddle <= 1)
                samples.push_back({*pixel + offset * pixels, middle.depth - radius * std::sqrt(1 - fromMiddle)});
        }
    }

    // The edge of the picture hides what lies beyond it.
    std::vector<std::string> coverers{"the edge of the picture"};
    for (Sample& sample : samples) {
        if (!picture.Contains(sample.pixel))
            sample.hiddenBy = 0;
    }
    for (const Sighting& sighting : Survey()) {
        ui::Element& element = *sighting.element;
        const ui::Rect part = sighting.VisiblePart();
        if (Opacity(element) < leastOpacity || IsAllowedOverBall(element))
            continue;
        // The index that this element will have if it hides something. Its name is added only
        // then, so an element that hides nothing leaves the index free for the next one.
        const int coverer = Count(coverers);
        for (Sample& sample : samples) {
            if (sample.hiddenBy < 0 && part.Contains(ui::Canvas::FromPixels(sample.pixel)))
                sample.hiddenBy = coverer;
        }
        if (std::ranges::find(samples, coverer, &Sample::hiddenBy) != samples.end())
            coverers.push_back(Describe(element));
    }
    // Names from this index on are figures, which is how isByFigure is told below.
    const int firstFigure = Count(coverers);
    CoverByFigures(control, picture, samples, *pixel, pixels, middle.depth, coverers);

    std::vector<int> counts(coverers.size());
    for (const Sample& sample : samples) {
        if (sample.hiddenBy >= 0)
            ++counts[sample.hiddenBy];
    }
    const int hidden = std::accumulate(counts.begin(), counts.end(), 0);
    const Vec2 point = ui::Canvas::FromPixels(*pixel);
    BallSight sight{.hidden = float(hidden) / Count(samples), .x = point.x, .y = point.y};
    if (hidden > 0) {
        // On a tie the first index wins, so the edge of the picture comes before the interface,
        // and the interface before the figures.
        const int most = static_cast<int>(std::ranges::max_element(counts) - counts.begin());
        sight.hiddenBy = coverers[most];
        sight.isByFigure = most >= firstFigure;
    }
    return sight;
}

} // namespace luminars::drive
