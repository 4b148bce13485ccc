// Resources described by value: which changes release the realised back-end object (and whether
// the resource keeps naming its manager), equality, copies and the brush's shades. A resource is
// "realised" here by attaching a stand-in manager and handle, as a back-end does.
#include "uilib/graphics/resources/ZUVIBrush.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"

#include "tests/uilib/graphics/StandInManager.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Only the address matters: it serves as a non-null handle, and further down as a bitmap handle.
// Nothing reads the value.
int g_handleToken = 0;
// At namespace scope it outlives the resources local to each test, which may still name it when
// they are destroyed.
StandInManager g_manager;
CZUVIGraphicsManager* const kManager = &g_manager;

// Gives the resource both a handle and a manager, the two things ReleaseOf tells apart. Call it
// after the setup, since the setters themselves can release.
void Realise(CZUVIGraphicsResource& resource)
{
    resource.Attach(kManager, &g_handleToken);
}

// How much of the realisation a change took away, read back from the handle and the manager the
// resource is left with.
enum class Release
{
    // The handle is still attached.
    None,
    // Invalidate: released, the manager still named.
    KeepManager,
    // Destroy: released and forgotten.
    Full,
};

// Has a meaning only after Realise: a resource never realised has neither handle nor manager and
// would read as Full. The handle is looked at first, so the manager counts only once the handle is
// gone.
Release ReleaseOf(const CZUVIGraphicsResource& resource)
{
    if (resource.GetHandle() != nullptr)
        return Release::None;
    return resource.GetGraphicsManager() == kManager ? Release::KeepManager : Release::Full;
}

const CZUVIColor kRed(RGB(255, 0, 0));
const CZUVIColor kBlue(RGB(0, 0, 255));

// Each call builds a new image with the same description, so two calls test that textures are
// compared by value and not by identity. The image is described but never drawn here, so the
// resource need not exist.
CZUVIImage TextureImage()
{
    CZUVIImage image;
    image.SetResource(7, L"PNG");
    return image;
}

TEST(GraphicsResource, BrushChangesReleaseAsDescribed)
{
    // Each case runs setup on a fresh brush, realises it, then applies change. Paired cases mark
    // the boundary of a rule: a replacement that matches no colour keeps the handle, while one
    // that matches releases it.
    const struct
    {
        const char* name;
        std::function<void(CZUVIBrush&)> setup;
        std::function<void(CZUVIBrush&)> change;
        Release release;
    } cases[] = {
        {"same colours", [](CZUVIBrush& b) { b.SetColors(kRed, kBlue, 1, .5); },
         [](CZUVIBrush& b) { b.SetColors(kRed, kBlue, 1, .5); }, Release::None},
        {"opacity without texture", [](CZUVIBrush& b) { b.SetColors(kRed, kBlue, 1, .5); },
         [](CZUVIBrush& b) { b.SetColors(kRed, kBlue, 1, .7); }, Release::KeepManager},
        {"opacity over a texture", [](CZUVIBrush& b) { b.SetTexture(TextureImage(), kRed); },
         [](CZUVIBrush& b) { b.SetColors(kRed, CZUVIColor(), 3, .7); }, Release::None},
        {"same texture", [](CZUVIBrush& b) { b.SetTexture(TextureImage(), kRed); },
         [](CZUVIBrush& b) { b.SetTexture(TextureImage(), kRed); }, Release::None},
        {"other texture anchoring", [](CZUVIBrush& b) { b.SetTexture(TextureImage(), kRed); },
         [](CZUVIBrush& b) { b.SetTexture(TextureImage(), kRed, 1); }, Release::KeepManager},
        {"darker", [](CZUVIBrush& b) { b.SetColor(kRed); }, [](CZUVIBrush& b) { b.MakeDarker(.1); }, Release::Full},
        {"grey of an empty brush", [](CZUVIBrush&) {}, [](CZUVIBrush& b) { b.MakeGrayscale(1.); }, Release::None},
        {"grey", [](CZUVIBrush& b) { b.SetColor(kRed); }, [](CZUVIBrush& b) { b.MakeGrayscale(1.); }, Release::Full},
        {"invert", [](CZUVIBrush& b) { b.SetColor(kRed); }, [](CZUVIBrush& b) { b.Invert(); }, Release::Full},
        {"replace nothing", [](CZUVIBrush& b) { b.SetColor(kRed); },
         [](CZUVIBrush& b) { b.ReplaceColor(RGB(1, 2, 3), RGB(0, 0, 0)); }, Release::None},
        {"replace", [](CZUVIBrush& b) { b.SetColor(kRed); },
         [](CZUVIBrush& b) { b.ReplaceColor(RGB(255, 0, 0), RGB(0, 0, 0)); }, Release::Full},
        {"map outside the family", [](CZUVIBrush& b) { b.SetColor(kBlue); },
         [](CZUVIBrush& b) { b.MapColor(RGB(255, 0, 0), RGB(0, 255, 0)); }, Release::None},
        {"map", [](CZUVIBrush& b) { b.SetColor(kRed); },
         [](CZUVIBrush& b) { b.MapColor(RGB(255, 0, 0), RGB(0, 255, 0)); }, Release::Full},
        {"blend", [](CZUVIBrush& b) { b.SetColor(kRed); }, [](CZUVIBrush& b) { b.Blend(CZUVIBrush(kBlue), .5); },
         Release::None},
        {"linear gradient", [](CZUVIBrush& b) { b.SetColor(kRed); },
         [](CZUVIBrush& b) {
             // Even a gradient without stops replaces the solid colour, so the handle goes while
             // the manager stays named.
             b.SetLinearGradient(CZUVIBrushGradientStops(), {}, {100., 0., 0}, {});
         },
         Release::KeepManager},
        {"copy of an equal brush", [](CZUVIBrush& b) { b.SetColor(kRed); },
         [](CZUVIBrush& b) { b.CopyFrom(CZUVIBrush(kRed)); }, Release::None},
        {"copy", [](CZUVIBrush& b) { b.SetColor(kRed); }, [](CZUVIBrush& b) { b.CopyFrom(CZUVIBrush(kBlue)); },
         Release::Full},
    };
    for (const auto& c : cases)
    {
        CZUVIBrush brush;
        c.setup(brush);
        // Realised after the setup, so that only a release caused by the change is seen.
        Realise(brush);
        brush.SetTransformsApplied();
        c.change(brush);
        EXPECT_EQ(ReleaseOf(brush), c.release) << c.name;
        // The flag describes the realised object, so it has to fall with the handle in both kinds
        // of release and stay when the handle stays.
        EXPECT_EQ(brush.IsTransformsApplied(), c.release == Release::None) << c.name;
    }
}

// Over a texture, SetColors with the same base colour takes only the opacity: type 3 is ignored
// and the type stays 0. With another base colour the texture is dropped and type 3 applies.
TEST(GraphicsResource, OpacityOverATextureKeepsTheGradientKind)
{
    CZUVIBrush brush;
    brush.SetTexture(TextureImage(), kRed);
    brush.SetColors(kRed, CZUVIColor(), 3, .7);
    EXPECT_EQ(brush.GetOpacity(), .7);
    EXPECT_EQ(brush.GetGradientType(), 0);
    EXPECT_FALSE(brush.GetTexture().IsEmpty());
    brush.SetColors(kBlue, CZUVIColor(), 3, .7);
    EXPECT_TRUE(brush.GetTexture().IsEmpty());
    EXPECT_EQ(brush.GetGradientType(), 3);
}

TEST(GraphicsResource, UnrealisedResourcesStayUnchanged)
{
    // Neither call has anything to release, and neither may leave a manager behind.
    CZUVIBrush brush(kRed);
    brush.Invalidate();
    brush.Destroy(TRUE);
    EXPECT_EQ(brush.GetGraphicsManager(), nullptr);
    EXPECT_TRUE(brush.IsNull());
    Realise(brush);
    EXPECT_FALSE(brush.IsNull());
    // Invalidate takes the handle only, so the brush can be null and still name its manager.
    brush.Invalidate();
    EXPECT_TRUE(brush.IsNull());
    EXPECT_EQ(brush.GetGraphicsManager(), kManager);
}

TEST(GraphicsResource, BrushEmptinessEqualityAndCopies)
{
    CZUVIBrush withStop;
    CZUVIBrushGradientStops stops;
    // One stop is enough to make the brush non-empty, even with an empty colour.
    stops.Add({CZUVIColor(), .5});
    withStop.SetLinearGradient(stops, {}, {}, {});
    EXPECT_FALSE(withStop.IsEmpty());
    EXPECT_TRUE(CZUVIBrush().IsEmpty());

    CZUVIBrush kept(kRed);
    // With the second argument TRUE an empty source is ignored, so red survives.
    kept.CopyFrom(CZUVIBrush(), TRUE);
    EXPECT_EQ(kept.GetColor(), kRed);
    CZUVIBrush empty;
    // With the third argument TRUE an empty target stays empty. The plain CopyFrom below has
    // neither guard and copies.
    empty.CopyFrom(kept, FALSE, TRUE);
    EXPECT_TRUE(empty.IsEmpty());
    empty.CopyFrom(kept);
    EXPECT_EQ(empty, kept);

    // Points and transforms take no part in equality.
    CZUVIBrush left, right;
    left.SetLinearGradient(stops, {0., 0., 0}, {100., 0., 0}, {});
    right.SetLinearGradient(stops, {0., 0., 0}, {0., 100., 0}, {});
    EXPECT_EQ(left, right);
    // Unlike the points, the pen cache does take part in equality.
    right.SetPenCache(2, PS_DOT);
    EXPECT_FALSE(left == right);

    // With an integer second argument and no second colour, the gradient colour becomes opaque
    // white. A double in that place is the opacity instead, as in CZUVIBrush(kBlue, .5) below.
    EXPECT_EQ(CZUVIBrush(kRed, 5).GetGradientColor(), CZUVIColor(RGB(255, 255, 255), 1.));

    CZUVIBrush realised(kRed);
    Realise(realised);
    realised.SetTransformsApplied();
    // A copy takes the description but not the handle, the manager or the applied flag, so one
    // realisation never has two owners. Equality ignores all three.
    const CZUVIBrush copy(realised);
    EXPECT_TRUE(copy.IsNull());
    EXPECT_EQ(copy.GetGraphicsManager(), nullptr);
    EXPECT_FALSE(copy.IsTransformsApplied());
    EXPECT_EQ(copy, realised);

    CZUVIBrush cleared(kRed, kBlue, 4, .5);
    // Opacity and gradient type go back to their defaults, 1 and 0, and do not linger from the .5
    // and 4 given above.
    cleared.Empty();
    EXPECT_TRUE(cleared.IsEmpty());
    EXPECT_EQ(cleared.GetOpacity(), 1.);
    EXPECT_EQ(cleared.GetGradientType(), 0);
}

TEST(GraphicsResource, BrushCopiesCarryTheTextureAndTheGradientLayout)
{
    CZUVIBrushGradientStops stops;
    stops.Add({kRed, 0.});
    CZUVITransformMatrices transforms;
    transforms.Add(CZUVITransformMatrix());
    CZUVIBrush radial;
    // The coordinates all differ, so a copy that swapped two of the points would show.
    radial.SetRadialGradient(stops, {1., 2., 0}, {3., 4., 1}, {5., 6., 0}, transforms, 2, .25);
    CZUVIBrush textured;
    textured.SetTexture(TextureImage(), kRed, 1);
    for (const CZUVIBrush* pSource : {&radial, &textured})
    {
        // Starts out blue, so the assignment has to overwrite existing content. The list below
        // then copies the assigned brush once more.
        CZUVIBrush assigned(kBlue);
        assigned = *pSource;
        for (const CZUVIBrush& copy : {CZUVIBrush(*pSource), assigned})
        {
            EXPECT_EQ(copy, *pSource);
            // Equality leaves points and transforms out, so a copy that lost them would still pass
            // the check above. They are compared one by one.
            EXPECT_EQ(copy.GetTexture(), pSource->GetTexture());
            EXPECT_EQ(copy.GetGradientStart().x, pSource->GetGradientStart().x);
            EXPECT_EQ(copy.GetGradientEnd().y, pSource->GetGradientEnd().y);
            EXPECT_EQ(copy.GetGradientRadius().m_bIsAbsolute, pSource->GetGradientRadius().m_bIsAbsolute);
            EXPECT_EQ(copy.GetFocalRadius(), pSource->GetFocalRadius());
            EXPECT_EQ(copy.GetTransforms().GetSize(), pSource->GetTransforms().GetSize());
        }
    }
    // The loop only compares copies with their source and would pass if the setter had dropped
    // these values, so the source is checked as well.
    EXPECT_EQ(radial.GetGradientRadius().y, 4.);
    EXPECT_EQ(radial.GetFocalRadius(), .25);
    EXPECT_EQ(radial.GetTransforms().GetSize(), 1);
    EXPECT_FALSE(textured.GetTexture().IsEmpty());
    // A plain brush has the empty texture and layout; a colour set over a texture drops it.
    EXPECT_TRUE(CZUVIBrush(kRed).GetTexture().IsEmpty());
    EXPECT_EQ(CZUVIBrush(kRed).GetTransforms().GetSize(), 0);
    textured.SetColor(kBlue);
    EXPECT_TRUE(textured.GetTexture().IsEmpty());
    EXPECT_EQ(textured.GetTexture(), CZUVIImage());
}

TEST(GraphicsResource, BrushShadesEveryColour)
{
    CZUVIBrushGradientStops stops;
    stops.Add({CZUVIColor(RGB(10, 20, 30)), 0.});
    stops.Add({CZUVIColor(RGB(200, 100, 0), .5), 1.});
    CZUVIBrush brush;
    brush.SetRadialGradient(stops, {50., 50., 0}, {50., 50., 0}, {50., 50., 0}, {});
    EXPECT_EQ(brush.GetGradientType(), 8);
    brush.Invert();
    // Each channel becomes 255 minus itself: 10, 20, 30 gives 245, 235, 225. The cast leaves the
    // alpha out of the comparison.
    EXPECT_EQ(COLORREF(brush.GetGradientStops()[0].m_Color), RGB(245, 235, 225));
    EXPECT_EQ(COLORREF(brush.GetGradientStops()[1].m_Color), RGB(55, 155, 255));
    // The base colour was never set, and inverting must not turn an empty colour into a real one.
    EXPECT_TRUE(brush.GetColor().IsEmpty());

    // The argument multiplies each stop's alpha: 1 becomes .8 and .5 becomes .4. Offsets stay.
    brush.ConvertToWhite(.8);
    EXPECT_EQ(brush.GetGradientStops()[0].m_Color, CZUVIColor(1., 1., 1., .8));
    EXPECT_EQ(brush.GetGradientStops()[1].m_Color, CZUVIColor(1., 1., 1., .4));
    EXPECT_EQ(brush.GetGradientStops()[1].m_dblOffset, 1.);

    CZUVIBrush solid(CZUVIColor(RGB(255, 0, 0), .5), .6);
    // On a solid brush the colour's alpha moves into the opacity, .6 x .5 = .3, and the colour
    // itself ends opaque.
    solid.ConvertToWhite();
    EXPECT_EQ(solid.GetColor(), CZUVIColor(1., 1., 1., 1.));
    EXPECT_EQ(solid.GetOpacity(), .3);

    CZUVIBrush textured;
    textured.SetTexture(TextureImage(), kRed);
    // The shade of a textured brush reaches its image, whose effect goes from the neutral 1 to
    // 1.5.
    textured.MakeLighter(.5);
    EXPECT_EQ(textured.GetTexture().GetColorEffect(), 1.5);

    CZUVIBrush mixed(kRed, 1.);
    // The factor is the share of the brush itself: opacity is 1 x .25 + .5 x .75 = .625, and blue
    // is 0 x .25 + 1 x .75 = .75.
    mixed.Blend(CZUVIBrush(kBlue, .5), .25);
    EXPECT_EQ(mixed.GetOpacity(), .625);
    EXPECT_EQ(mixed.GetColor().b, .75);
}

TEST(GraphicsResource, StrokeStyleSettersAndTheDashCapRule)
{
    CZUVIStrokeStyle style;
    EXPECT_TRUE(style.IsDefault());
    // Dash style 2 forces dash cap 1. The rule holds against a later SetDashCap(0) and in the
    // constructor too.
    style.SetDashStyle(2, 0.f);
    EXPECT_EQ(style.GetDashCap(), 1);
    style.SetDashCap(0);
    EXPECT_EQ(style.GetDashCap(), 1);
    EXPECT_EQ(CZUVIStrokeStyle(0, 0, 0, 0, 10.f, 2).GetDashCap(), 1);

    Realise(style);
    // Setting the value already held is no change and must keep the handle.
    style.SetStartCap(style.GetStartCap());
    EXPECT_EQ(ReleaseOf(style), Release::None);
    style.SetEndCap(2);
    EXPECT_EQ(ReleaseOf(style), Release::Full);

    CZUVIStrokeStyle dashed;
    CArray<float, float> dashes;
    dashes.Add(2.f);
    dashes.Add(1.f);
    Realise(dashed);
    // Giving dashes also switches the dash style to 5, the one the styles below are constructed
    // with.
    dashed.SetDashes(dashes);
    EXPECT_EQ(ReleaseOf(dashed), Release::Full);
    EXPECT_EQ(dashed.GetDashStyle(), 5);
    EXPECT_EQ(dashed.GetDashes().GetSize(), 2);

    // Equality leaves the dashes out, so a copy from a style differing only in them copies nothing.
    CZUVIStrokeStyle custom(0, 0, 0, 0, 10.f, 5);
    CZUVIStrokeStyle source(0, 0, 0, 0, 10.f, 5);
    source.SetDashes(dashes);
    custom.CopyFrom(source);
    EXPECT_TRUE(custom.GetDashes().IsEmpty());
    // The copy constructor does carry the dashes, unlike CopyFrom, which stops when the styles
    // compare equal.
    const CZUVIStrokeStyle copy(source);
    EXPECT_EQ(copy.GetDashes().GetSize(), 2);
}

TEST(GraphicsResource, ImageEffectsEqualityAndRelease)
{
    CZUVIImage image;
    image.MakeLighter(0.);
    EXPECT_EQ(image.GetColorEffect(), 1.);
    // The effect is neutral at 1, and amounts out of range are clamped: darker by -1 stops at 0,
    // pale by 5 stops at 3.
    image.MakeDarker(1.);
    EXPECT_EQ(image.GetColorEffect(), 1.);
    image.MakeDarker(-1.);
    EXPECT_EQ(image.GetColorEffect(), 0.);
    image.MakePale(5.);
    EXPECT_EQ(image.GetColorEffect(), 3.);
    image.SetTintColor(kRed);
    image.ClearColorEffects();
    EXPECT_EQ(image.GetColorEffect(), 1.);
    EXPECT_TRUE(image.GetTintColor().IsEmpty());

    CZUVIImage a(5, L"SVG"), b(5, L"SVG", TRUE);
    // The constructor's third argument, the 3D mapping and the icon size are all left out of
    // equality. Only the last flag of SetIcon, set below, makes the two differ.
    b.SetMapTo3DColors(TRUE);
    b.SetIcon(nullptr, 16, 16);
    EXPECT_EQ(a, b);
    b.SetIcon(nullptr, 16, 16, TRUE);
    EXPECT_FALSE(a == b);
    // An integer resource type is no string pointer, so it is kept as text in the "#10" form.
    EXPECT_EQ(CZUVIImage(7, MAKEINTRESOURCE(10)).GetResourceType(), CString(L"#10"));

    EXPECT_TRUE(CZUVIImage().IsEmpty());
    // A non-null bitmap handle is enough to make an image non-empty.
    EXPECT_FALSE(CZUVIImage(reinterpret_cast<HBITMAP>(&g_handleToken)).IsEmpty());

    Realise(image);
    // Path, tint and effect leave the realised object in place, as does a size equal to the unset
    // one. Only a real change of size releases it, and then fully.
    image.SetPath(L"a.svg");
    image.SetTintColor(kBlue);
    image.MakeLighter(.5);
    image.SetSize(CZUVISize());
    EXPECT_EQ(ReleaseOf(image), Release::None);
    image.SetSize(CZUVISize(16., 16.));
    EXPECT_EQ(ReleaseOf(image), Release::Full);

    // The full release above also forgot the manager, so the image is realised again before
    // copying.
    Realise(image);
    const CZUVIImage copy(image);
    EXPECT_TRUE(copy.IsNull());
    EXPECT_EQ(copy, image);
    // Assigning a different image releases what the target had realised for its old content.
    image = a;
    EXPECT_EQ(ReleaseOf(image), Release::Full);
    EXPECT_EQ(image, a);
}
}  // namespace
