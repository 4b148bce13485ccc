// The toolbar's image sets and sizes: the application's shared sets and each locked bar's own,
// loading toolbar resources and bitmaps into them, the large-icons switch and the user images.

#include "uilib/bars/toolbars/ZUVIToolBar.h"

#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"

#include <algorithm>
#include <cmath>

BOOL CZUVIToolBar::s_bLargeIcons = FALSE;
// Factor from normal to large size: a 16x15 image becomes 32x30.
double CZUVIToolBar::s_dblLargeImageRatio = 2.0;
CSize CZUVIToolBar::s_sizeButton(23, 22);
CSize CZUVIToolBar::s_sizeImage(16, 15);
// A width of -1 means no menu size was set, and the toolbar sizes are used instead.
CSize CZUVIToolBar::s_sizeMenuButton(-1, -1);
CSize CZUVIToolBar::s_sizeMenuImage(-1, -1);
// The sizes in use now: equal to the base sizes above, or those times the large ratio while large
// icons are on.
CSize CZUVIToolBar::s_sizeCurButton(23, 22);
CSize CZUVIToolBar::s_sizeCurImage(16, 15);
BOOL CZUVIToolBar::s_bAutoGrayInactiveImages = FALSE;
CZUVIToolBarImages* CZUVIToolBar::s_pUserImages = nullptr;
// The image count when the user set was last registered or saved; SaveChangedUserImages compares
// against it.
int CZUVIToolBar::s_nUserImagesSavedCount = 0;
// Maps a command id to its index in the shared image sets; filled as bars that are not locked load
// their toolbar resources.
std::map<UINT, int> CZUVIToolBar::s_DefaultImages;

namespace toolbar_images_sizes
{
constexpr WORD kToolBarResourceType = 241;
// The largest side a scaled size takes; sizes come from resources and callers and are multiplied
// by the large-icons ratio and the DPI factor.
constexpr double kLargestSide = 32767.0;

// Each side times the factor, rounded, kept within 0..32767.
CSize ScaleSize(CSize size, double dblFactor)
{
    // Adding 0.5 before the cut rounds to nearest: 15 * 1.25 = 18.75 gives 19. The clamp comes
    // before the conversion, so a huge product can't overflow LONG, and a negative side becomes 0.
    auto side = [dblFactor](LONG value) { return LONG(std::clamp(value * dblFactor + 0.5, 0.0, kLargestSide)); };
    return CSize(side(size.cx), side(size.cy));
}

// The DPI copy of the user images; rebuilt whenever the set or the sizes change.
CZUVIToolBarImages& UserImagesForDpi()
{
    static CZUVIToolBarImages images;
    return images;
}

// The disabled sets that were made by greying normal images.
std::vector<const CZUVIToolBarImages*>& AutoMadeDisabledSets()
{
    // Holds addresses as marks only; the sets belong to others and are not reached through this
    // list.
    static std::vector<const CZUVIToolBarImages*> sets;
    return sets;
}

void MarkAutoMade(const CZUVIToolBarImages& images, BOOL bAutoMade)
{
    auto& sets = AutoMadeDisabledSets();
    // The old mark goes first in both cases, so an address is listed at most once and FALSE simply
    // removes it.
    sets.erase(std::remove(sets.begin(), sets.end(), &images), sets.end());
    if (bAutoMade)
        sets.push_back(&images);
}

BOOL IsScaledForDpi()
{
    return ZUVIGlobalData.GetUiScale() != 1.0;
}

void RebuildUserImagesForDpi(CZUVIToolBarImages* pUserImages)
{
    CZUVIToolBarImages& copy = UserImagesForDpi();
    // Clearing first matters: an empty copy is the sign for GetUserImagesToDraw to use the
    // original set, as happens at scale 1.0 or with no user images.
    copy.Clear();
    if (pUserImages == nullptr || !IsScaledForDpi() || !pUserImages->CopyTo(copy))
        return;
    copy.SmoothResize(ZUVIGlobalData.GetUiScale());
}

// The platform's toolbar resource: version, image width and height, item count, then the ids.
struct ToolBarResource
{
    CSize sizeImage;
    std::vector<UINT> ids;
};

// Refuses a resource whose item count runs past its data.
BOOL ReadToolBarResource(UINT uiResID, ToolBarResource& resource)
{
    // Resource ids are 16 bits wide, so only the low word can name the resource.
    LPCTSTR lpszName = MAKEINTRESOURCE(LOWORD(uiResID));
    HINSTANCE hInstance = AfxFindResourceHandle(lpszName, MAKEINTRESOURCE(kToolBarResourceType));
    HRSRC hResource = ::FindResource(hInstance, lpszName, MAKEINTRESOURCE(kToolBarResourceType));
    if (hResource == nullptr)
        return FALSE;
    HGLOBAL hGlobal = ::LoadResource(hInstance, hResource);
    const auto* pWords = hGlobal != nullptr ? static_cast<const WORD*>(::LockResource(hGlobal)) : nullptr;
    const DWORD nBytes = ::SizeofResource(hInstance, hResource);
    // The four header words must be there before the count in the fourth is read.
    if (pWords == nullptr || nBytes < 4 * sizeof(WORD))
        return FALSE;
    const DWORD nCount = pWords[3];
    // The check above keeps this unsigned subtraction from wrapping. For example, 20 bytes are 10
    // words, which leaves room for 6 ids; a count of 7 is refused.
    if (nBytes / sizeof(WORD) - 4 < nCount)
        return FALSE;
    resource.sizeImage = CSize(pWords[1], pWords[2]);
    // The ids are copied out, so the result doesn't depend on the resource memory.
    resource.ids.assign(pWords + 4, pWords + 4 + nCount);
    return TRUE;
}

}  // namespace toolbar_images_sizes

CZUVIToolBarImages& CZUVIToolBar::GetSharedImages(ImageRole role)
{
    // Made on first use: a strip reads the library's colours when it is built.
    static std::array<CZUVIToolBarImages, ImageRoleCount> images;
    return images[role];
}

// A locked bar draws from its own sets, others from the shared ones. The large set is chosen only
// if it has images, so with large icons on but no large images loaded the normal set is still
// used; menu mode uses the normal set too.
CZUVIToolBarImages* CZUVIToolBar::SelectImageSet(ImageRole normalRole, ImageRole largeRole)
{
    CZUVIToolBarImages& normal = m_bLocked ? m_ownImages[normalRole] : GetSharedImages(normalRole);
    CZUVIToolBarImages& large = m_bLocked ? m_ownImages[largeRole] : GetSharedImages(largeRole);
    return s_bLargeIcons && !m_bMenuMode && large.GetCount() > 0 ? &large : &normal;
}

int CZUVIToolBar::GetDefaultImage(UINT nID)
{
    const auto found = s_DefaultImages.find(nID);
    // -1 tells the caller that the command has no default image.
    return found != s_DefaultImages.end() ? found->second : -1;
}

// --- loading ---

BOOL CZUVIToolBar::LoadBitmapSet(UINT uiResID, UINT uiColdResID, UINT uiMenuResID, BOOL bLocked, UINT uiDisabledResID,
                                 UINT uiMenuDisabledResID)
{
    // Loads images only; the bar's buttons stay as they are, unlike in LoadToolBarSet.
    CZUVIToolBarParams params;
    params.m_uiResID = uiResID;
    params.m_uiColdResID = uiColdResID;
    params.m_uiMenuResID = uiMenuResID;
    params.m_uiDisabledResID = uiDisabledResID;
    params.m_uiMenuDisabledResID = uiMenuDisabledResID;
    return LoadImagesFromParams(params, bLocked);
}

BOOL CZUVIToolBar::LoadToolBarSet(UINT uiResID, UINT uiColdResID, UINT uiMenuResID, BOOL bLocked, UINT uiDisabledResID,
                                  UINT uiMenuDisabledResID, UINT uiHotResID)
{
    CZUVIToolBarParams params;
    // A hot strip takes the place of the normal images, while uiResID still names the resource
    // that lists the buttons.
    params.m_uiResID = uiHotResID != 0 ? uiHotResID : uiResID;
    params.m_uiColdResID = uiColdResID;
    params.m_uiMenuResID = uiMenuResID;
    params.m_uiDisabledResID = uiDisabledResID;
    params.m_uiMenuDisabledResID = uiMenuDisabledResID;
    return LoadToolBarFromParams(uiResID, params, bLocked);
}

BOOL CZUVIToolBar::LoadImageInto(CZUVIToolBarImages& images, UINT uiResID)
{
    // Images loaded from a resource are not greyed copies, so a mark left from an earlier
    // MakeDisabledCopy has to go.
    toolbar_images_sizes::MarkAutoMade(images, FALSE);
    return images.Load(uiResID, AfxGetResourceHandle(), TRUE);
}

BOOL CZUVIToolBar::IsAutoMadeDisabledSet(const CZUVIToolBarImages* pImages)
{
    const auto& sets = toolbar_images_sizes::AutoMadeDisabledSets();
    return std::find(sets.begin(), sets.end(), pImages) != sets.end();
}

BOOL CZUVIToolBar::MakeDisabledCopy(CZUVIToolBarImages& source, CZUVIToolBarImages& target)
{
    if (!source.CopyTo(target))
    {
        // A failed copy leaves the target empty, not half filled.
        target.Clear();
        return FALSE;
    }
    target.GrayImages(1.0);
    // Marked only after the copy succeeded, so that IsAutoMadeDisabledSet can tell this set from
    // one loaded from its own resource.
    toolbar_images_sizes::MarkAutoMade(target, TRUE);
    return TRUE;
}

// The main strip is required and the others are optional. Loading stops at the first failure, and
// sets loaded before it keep their new images.
BOOL CZUVIToolBar::LoadImagesFromParams(const CZUVIToolBarParams& params, BOOL bLocked)
{
    m_bLocked = bLocked;
    // An id of 0 counts as success and leaves that set untouched.
    auto loadGiven = [this](CZUVIToolBarImages& images, UINT uiResID)
    { return uiResID == 0 || LoadImageInto(images, uiResID); };

    if (m_bLocked)
    {
        if (!LoadImageInto(m_ownImages[ImagesNormal], params.m_uiResID) ||
            !loadGiven(m_ownImages[ImagesCold], params.m_uiColdResID))
            return FALSE;
        if (params.m_uiDisabledResID != 0)
        {
            if (!LoadImageInto(m_ownImages[ImagesDisabled], params.m_uiDisabledResID))
                return FALSE;
        }
        else if (s_bAutoGrayInactiveImages)
        {
            // The result is not checked: lacking a greyed set doesn't make the load fail.
            MakeDisabledCopy(m_ownImages[ImagesNormal], m_ownImages[ImagesDisabled]);
        }
        // For a locked bar only the normal set is greyed automatically; the large and menu
        // disabled sets are filled only from given resources.
        return loadGiven(m_ownImages[ImagesLarge], params.m_uiLargeResID) &&
               loadGiven(m_ownImages[ImagesLargeCold], params.m_uiLargeColdResID) &&
               loadGiven(m_ownImages[ImagesLargeDisabled], params.m_uiLargeDisabledResID) &&
               loadGiven(m_ownImages[ImagesMenu], params.m_uiMenuResID) &&
               loadGiven(m_ownImages[ImagesMenuDisabled], params.m_uiMenuDisabledResID);
    }

    CZUVIToolBarImages& normal = GetSharedImages(ImagesNormal);
    if (!LoadImageInto(normal, params.m_uiResID))
        return FALSE;
    // Several toolbars share one normal set, so this bar's images start at an offset in it.
    // LoadToolBarFromParams numbers the default images from here.
    m_iImagesOffset = normal.GetResourceOffset(params.m_uiResID);
    if (!loadGiven(GetSharedImages(ImagesCold), params.m_uiColdResID) ||
        !loadGiven(GetSharedImages(ImagesMenu), params.m_uiMenuResID))
        return FALSE;
    // A given disabled strip wins over greying. Otherwise the copy is made from the whole shared
    // normal set, which includes the images of bars loaded earlier.
    if (params.m_uiDisabledResID != 0)
    {
        if (!LoadImageInto(GetSharedImages(ImagesDisabled), params.m_uiDisabledResID))
            return FALSE;
    }
    else if (s_bAutoGrayInactiveImages)
    {
        MakeDisabledCopy(normal, GetSharedImages(ImagesDisabled));
    }
    // Same choice for the menu images, but greyed only if there are any, so an empty menu set
    // doesn't replace the disabled one.
    if (params.m_uiMenuDisabledResID != 0)
    {
        if (!LoadImageInto(GetSharedImages(ImagesMenuDisabled), params.m_uiMenuDisabledResID))
            return FALSE;
    }
    else if (s_bAutoGrayInactiveImages && GetSharedImages(ImagesMenu).GetCount() > 0)
    {
        MakeDisabledCopy(GetSharedImages(ImagesMenu), GetSharedImages(ImagesMenuDisabled));
    }
    if (!loadGiven(GetSharedImages(ImagesLarge), params.m_uiLargeResID) ||
        !loadGiven(GetSharedImages(ImagesLargeCold), params.m_uiLargeColdResID))
        return FALSE;
    if (params.m_uiLargeDisabledResID != 0)
        return LoadImageInto(GetSharedImages(ImagesLargeDisabled), params.m_uiLargeDisabledResID);
    if (s_bAutoGrayInactiveImages && GetSharedImages(ImagesLarge).GetCount() > 0)
        MakeDisabledCopy(GetSharedImages(ImagesLarge), GetSharedImages(ImagesLargeDisabled));
    return TRUE;
}

// Order matters: sizes are set before the images load, the images give the offset for the default
// image map, and the buttons come last. The resource is read first, so a missing or malformed one
// changes nothing on the bar.
BOOL CZUVIToolBar::LoadToolBarFromParams(UINT uiResID, const CZUVIToolBarParams& params, BOOL bLocked)
{
    toolbar_images_sizes::ToolBarResource resource;
    if (!toolbar_images_sizes::ReadToolBarResource(uiResID, resource))
        return FALSE;

    // A button is its image plus 6 pixels each way: 16x15 gives 22x21. The factor 1.0 only applies
    // the limits of ScaleSize.
    CSize sizeButton = toolbar_images_sizes::ScaleSize(resource.sizeImage + CSize(6, 6), 1.0);
    // At a UI scale of 1.5 the 22x21 button becomes 33x32. A locked bar that opted out of scaling
    // keeps the resource size.
    if (!(bLocked && m_bDontScaleLocked))
        sizeButton = toolbar_images_sizes::ScaleSize(sizeButton, ZUVIGlobalData.GetUiScale());
    // A locked bar changes only its own sizes. The shared defaults are changed only while the
    // shared normal set is still at scale 1.0.
    if (bLocked)
        SetBarSizes(sizeButton, resource.sizeImage, m_bDontScaleLocked);
    else if (GetSharedImages(ImagesNormal).GetScale() == 1.0)
        SetDefaultSizes(sizeButton, resource.sizeImage);

    // Works on a copy because the caller's parameters are const; without a separate image id, the
    // bitmap with the toolbar's own id is used.
    CZUVIToolBarParams imageParams = params;
    if (imageParams.m_uiResID == 0)
        imageParams.m_uiResID = uiResID;
    // Images load only the first time. A bar that already has a resource keeps its images and
    // offset, and only its buttons are replaced.
    if (m_uiOriginalResID == 0 && !LoadImagesFromParams(imageParams, bLocked))
        return FALSE;

    if (!bLocked)
    {
        // Id 0 is a separator and uses up no image: with offset 10, the ids 100, 0, 101 map to 10,
        // none and 11. A command seen in an earlier toolbar gets the newer index.
        int iImage = m_iImagesOffset;
        for (UINT nID : resource.ids)
        {
            if (nID != 0)
                s_DefaultImages[nID] = iImage++;
        }
    }

    m_uiOriginalResID = uiResID;
    const BOOL bSet = SetButtons(resource.ids.data(), int(resource.ids.size()), TRUE);
    // Back to 0 on failure, or the next attempt would take the images as loaded and skip them.
    if (!bSet)
        m_uiOriginalResID = 0;
    return bSet;
}

// --- sizes ---

CSize CZUVIToolBar::GetCurrentImageSize() const
{
    // A bar in menu mode with default sizes ignores large icons and takes the base size, its own
    // if it is locked.
    if (m_bMenuMode && m_bMenuDefaultSizes)
        return m_bLocked ? m_sizeImageLocked : s_sizeImage;
    if (m_bLocked)
        return m_bLargeIconsAreEnbaled ? m_sizeCurImageLocked : m_sizeImageLocked;
    return m_bLargeIconsAreEnbaled ? s_sizeCurImage : s_sizeImage;
}

CSize CZUVIToolBar::GetScaledMenuImageSize()
{
    // The image sizes are stored unscaled, so the UI scale is applied here: 16x15 at 1.5 gives
    // 24x23.
    return toolbar_images_sizes::ScaleSize(s_sizeMenuImage.cx != -1 ? s_sizeMenuImage : s_sizeImage,
                                           ZUVIGlobalData.GetUiScale());
}

CSize CZUVIToolBar::GetMenuButtonSize()
{
    // No scaling here: the button size that LoadToolBarFromParams stores already includes the UI
    // scale.
    return s_sizeMenuButton.cx != -1 ? s_sizeMenuButton : s_sizeButton;
}

void CZUVIToolBar::SetDefaultSizes(CSize sizeButton, CSize sizeImage)
{
    s_sizeButton = s_sizeCurButton = sizeButton;
    s_sizeImage = s_sizeCurImage = sizeImage;
    for (ImageRole role : {ImagesNormal, ImagesCold, ImagesDisabled})
        GetSharedImages(role).SetImageSize(sizeImage);
    // The large sets get their size even while large icons are off, so SwitchLargeIcons has no
    // image sets to resize.
    for (ImageRole role : {ImagesLarge, ImagesLargeCold, ImagesLargeDisabled})
        GetSharedImages(role).SetImageSize(toolbar_images_sizes::ScaleSize(sizeImage, s_dblLargeImageRatio));
    if (s_bLargeIcons)
    {
        s_sizeCurButton = toolbar_images_sizes::ScaleSize(sizeButton, s_dblLargeImageRatio);
        s_sizeCurImage = toolbar_images_sizes::ScaleSize(sizeImage, s_dblLargeImageRatio);
    }
    // User images follow the normal image size, and the DPI copy was made at the old one, so it
    // must be built again.
    if (s_pUserImages != nullptr)
    {
        s_pUserImages->SetImageSize(sizeImage);
        toolbar_images_sizes::RebuildUserImagesForDpi(s_pUserImages);
    }
}

// Unlike SetDefaultSizes, this also sizes the bar's menu sets. The current sizes are first set to
// the base sizes, then worked out again at the end for large icons.
void CZUVIToolBar::SetBarSizes(CSize sizeButton, CSize sizeImage, BOOL bDontScale)
{
    m_bDontScaleLocked = bDontScale;
    m_sizeButtonLocked = m_sizeCurButtonLocked = sizeButton;
    m_sizeImageLocked = m_sizeCurImageLocked = sizeImage;
    for (ImageRole role : {ImagesNormal, ImagesCold, ImagesDisabled, ImagesMenu, ImagesMenuDisabled})
        m_ownImages[role].SetImageSize(sizeImage);
    for (ImageRole role : {ImagesLarge, ImagesLargeCold, ImagesLargeDisabled})
        m_ownImages[role].SetImageSize(toolbar_images_sizes::ScaleSize(sizeImage, s_dblLargeImageRatio));
    RecomputeLockedCurrentSizes();
}

void CZUVIToolBar::RecomputeLockedCurrentSizes()
{
    // Computed from the base size and not from the current one, so repeated calls don't multiply
    // the ratio twice.
    m_sizeCurButtonLocked =
        s_bLargeIcons ? toolbar_images_sizes::ScaleSize(m_sizeButtonLocked, s_dblLargeImageRatio) : m_sizeButtonLocked;
    m_sizeCurImageLocked =
        s_bLargeIcons ? toolbar_images_sizes::ScaleSize(m_sizeImageLocked, s_dblLargeImageRatio) : m_sizeImageLocked;
}

void CZUVIToolBar::SwitchLargeIcons(BOOL bLargeIcons)
{
    // The flag must change first, because RecomputeLockedCurrentSizes reads it for each locked bar
    // below.
    s_bLargeIcons = bLargeIcons;
    s_sizeCurButton = bLargeIcons ? toolbar_images_sizes::ScaleSize(s_sizeButton, s_dblLargeImageRatio) : s_sizeButton;
    s_sizeCurImage = bLargeIcons ? toolbar_images_sizes::ScaleSize(s_sizeImage, s_dblLargeImageRatio) : s_sizeImage;

    // Iterates over a copy, so a layout or notification call that adds or removes a toolbar in the
    // list doesn't invalidate the loop.
    const std::vector<CZUVIToolBar*> toolbars = s_toolbars;
    for (CZUVIToolBar* pToolBar : toolbars)
    {
        if (pToolBar->m_bLocked)
        {
            const CSize sizeOldButton = pToolBar->m_sizeCurButtonLocked;
            const CSize sizeOldImage = pToolBar->m_sizeCurImageLocked;
            pToolBar->RecomputeLockedCurrentSizes();
            // A locked bar whose sizes come out the same needs no new layout; bars that are not
            // locked are always laid out again.
            if (sizeOldButton == pToolBar->m_sizeCurButtonLocked && sizeOldImage == pToolBar->m_sizeCurImageLocked)
                continue;
        }
        pToolBar->AdjustLayout();
        pToolBar->OnLargeIconsChanged();
        if (pToolBar->m_bLocked)
        {
            // A locked bar may sit inside another toolbar, which then has to make room for its new
            // size.
            if (auto* pParentBar = DYNAMIC_DOWNCAST(CZUVIToolBar, pToolBar->GetParent()))
                pParentBar->AdjustLayout();
        }
    }
}

// --- user images ---

BOOL CZUVIToolBar::SetUserImageSet(CZUVIToolBarImages* pUserImages, BOOL bAdjustSize)
{
    if (pUserImages == nullptr || pUserImages->GetImageWell() == nullptr)
        return FALSE;
    // Images of another size are refused unless the caller allows them to be resized to the
    // current toolbar image size.
    if (CSize(pUserImages->GetImageSize()) != s_sizeImage)
    {
        if (!bAdjustSize)
            return FALSE;
        pUserImages->SetImageSize(s_sizeImage);
    }
    // Only the pointer is kept, so the caller's set must stay alive for as long as it is
    // registered.
    s_pUserImages = pUserImages;
    s_nUserImagesSavedCount = pUserImages->GetCount();
    toolbar_images_sizes::RebuildUserImagesForDpi(pUserImages);
    return TRUE;
}

CZUVIToolBarImages* CZUVIToolBar::GetUserImagesToDraw()
{
    if (s_pUserImages == nullptr)
        return nullptr;
    CZUVIToolBarImages& copy = toolbar_images_sizes::UserImagesForDpi();
    // The copy has images only when the UI scale is not 1.0 and the copying worked; otherwise the
    // original set is drawn.
    return copy.GetCount() > 0 ? &copy : s_pUserImages;
}

BOOL CZUVIToolBar::SaveChangedUserImages()
{
    // A change is recognised by the image count alone: going from 12 to 13 images saves, an equal
    // count or an empty set does not.
    if (s_pUserImages == nullptr || s_pUserImages->GetCount() == 0 ||
        s_pUserImages->GetCount() == s_nUserImagesSavedCount)
        return FALSE;
    // After a failed save the stored count stays as it was, so the next call tries again.
    if (!s_pUserImages->Save())
        return FALSE;
    s_nUserImagesSavedCount = s_pUserImages->GetCount();
    return TRUE;
}

// --- refresh and release ---

void CZUVIToolBar::RefreshAllImages()
{
    for (int role = 0; role < ImageRoleCount; ++role)
    {
        // Covers the shared set and this bar's own set for each role, locked or not; empty sets
        // have nothing to reload.
        for (CZUVIToolBarImages* pImages : {&GetSharedImages(ImageRole(role)), &m_ownImages[role]})
        {
            if (pImages->GetCount() > 0)
                pImages->ReloadImages();
        }
    }
}

// Empties what all bars share; the own sets of locked bars are not touched.
void CZUVIToolBar::ReleaseSharedImages()
{
    for (int role = 0; role < ImageRoleCount; ++role)
        GetSharedImages(ImageRole(role)).Clear();
    toolbar_images_sizes::UserImagesForDpi().Clear();
    // The map holds indexes into the sets just cleared, so it has to be emptied with them.
    s_DefaultImages.clear();
    s_usageCount.Reset();
    CZUVIToolBarImages::CleanUp();
}
