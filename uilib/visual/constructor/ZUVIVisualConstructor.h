#pragma once
// Builds live objects and the container's settings from a visual description that a loader has
// read. Image and texture paths are resolved against the description's folder; device and
// network paths are refused unless the caller allows them.

#include "uilib/visual/model/ZUVIVisualInfo.h"
#include "uilib/visual/model/ZUVIVisualInfoTiles.h"

#include <memory>

class CZUVIDiagramVisualContainer;
class CZUVIDiagramVisualObject;
class CZUVIGaugeImpl;
class CZUVIImage;
class CZUVITagCloud;
class CZUVITreeMap;
class CZUVIWinUIBaseObject;
class CZUVIWinUITiles;
class CZUVIWndHostVisualObject;

class CZUVIVisualConstructor
{
public:
    // What the messages say of an image size that was cut to what a bitmap may have, and of a tile
    // view whose sizes would make its layout or its keys run on without end.
    static constexpr const wchar_t* kImageSizeCut =
        L"CZUVIVisualContainer: image size cut to the largest bitmap an image may have";
    static constexpr const wchar_t* kImageResourceRefused =
        L"CZUVIVisualContainer: image refused: its resource is not an image of the program";
    static constexpr const wchar_t* kImagePathRefused =
        L"CZUVIVisualContainer: image refused: its path names a device or a network share, or has no folder";
    static constexpr const wchar_t* kTilesRefused =
        L"CZUVIVisualContainer: tile view refused: its square sizes or margins are out of range";

    explicit CZUVIVisualConstructor(const CZUVIVisualInfo& info) : m_Info(info) {}
    CZUVIVisualConstructor(const CZUVIVisualConstructor&) = delete;
    CZUVIVisualConstructor& operator=(const CZUVIVisualConstructor&) = delete;
    virtual ~CZUVIVisualConstructor() = default;

    // The folder relative paths are taken from; device and network paths only with bAllowRemote.
    void SetImageFolder(const CString& folder, BOOL bAllowRemote = FALSE);

    // The result of the container's theme switch when the description has themes, else TRUE;
    // FALSE, with nothing built, when the colour themes of the objects it would build go past the
    // load's budget.
    virtual BOOL Build(CZUVIVisualContainer& container);
    // The object of an element, owned by the caller; null for a kind without objects.
    virtual CZUVIBaseVisualObject* CreateObject(const CZUVIVisualInfo::XElement& element,
                                                CZUVIVisualContainer& container);
    // Applies a tag cloud's, tree map's, tile view's or chart's element, else the gauge, diagram or
    // control element that fits the object's class.
    virtual void ApplyElement(CZUVIBaseVisualObject& object, const CZUVIVisualInfo::XElement& element);
    // A gauge of a gauge kind with its parts and sub-gauges; null for another kind.
    virtual CZUVIGaugeImpl* CreateGauge(const CZUVIVisualInfo::XElement& element);
    // The common gauge fields, then those of the gauge's kind when the element is of that kind.
    virtual void ApplyGauge(CZUVIGaugeImpl& gauge, const CZUVIVisualInfo::XElement& element);
    // A diagram item or connector of a diagram kind; an application's item class only inside a
    // diagram container, and only when the class is a diagram element.
    virtual CZUVIDiagramVisualObject* CreateDiagramItem(const CZUVIVisualInfo::XElement& element,
                                                        CZUVIVisualContainer& container);
    virtual void ApplyDiagramItem(CZUVIDiagramVisualObject& item, const CZUVIVisualInfo::XElement& element);
    // A window-hosting object of a control kind; its named window class is used only when it is
    // known and derives from the kind's window class.
    virtual CZUVIBaseVisualObject* CreateControl(const CZUVIVisualInfo::XElement& element);
    virtual void ApplyControl(CZUVIWndHostVisualObject& host, const CZUVIVisualInfo::XElement& element);
    virtual void ApplyBase(CZUVIBaseVisualObject& object, const CZUVIVisualInfo::XElement& element);
    // The fields every tile-view part shares.
    virtual void ApplyWinUIPart(CZUVIWinUIBaseObject& part, const CZUVIVisualInfoTiles::XWinUIBaseElement& record);
    // FALSE, with the image unchanged, when its path is refused.
    virtual BOOL ApplyImage(CZUVIImage& image, const CZUVIVisualInfo::XImage& record);
    virtual CZUVIBaseVisualObject* CreateChart(const CZUVIVisualInfo::XElement& element);

    // The path made absolute against the image folder; FALSE for a device or network path that
    // is not allowed, and for a relative one without a folder.
    BOOL ResolveImagePath(CString& path) const;
    // The brush, its texture dropped, with a message, when the texture's path is refused or its
    // resource is not an image; a texture size that was cut when read is noted.
    CZUVIBrush CheckedBrush(const CZUVIBrush& brush);
    // Whether the id names an image the back-ends read (an SVG, PNG or bitmap resource of the
    // program), of the given type when there is one: a description may name any id and type.
    static BOOL IsImageResource(UINT id, const CString& type);
    // What was cut or refused while building.
    const CStringArray& GetMessages() const { return m_arMessages; }
    // Hands the object to an owner through add. Once the owner lists it (holds), it is the
    // owner's, even when the rest of add runs out of memory; until then it is deleted here. The
    // object, or null when the owner did not take it.
    template <class T, class Add, class Holds>
    static T* HandOver(std::unique_ptr<T> pObject, Add add, Holds holds)
    {
        const auto letGoIfHeld = [&pObject, &holds] { return holds(pObject.get()) ? pObject.release() : nullptr; };
        try
        {
            add(pObject.get());
        }
        catch (...)
        {
            letGoIfHeld();
            throw;
        }
        return letGoIfHeld();
    }

protected:
    // Inserts the object at the index (-1: where the container puts its kind) for the container to
    // own, handed over as HandOver says; the object, or null when the container did not take it.
    static CZUVIBaseVisualObject* AddToContainer(CZUVIVisualContainer& container,
                                                 std::unique_ptr<CZUVIBaseVisualObject> pObject, int index);
    // Items first, then the connectors that attach to them, all owned by the container.
    void BuildDiagramObjects(CZUVIDiagramVisualContainer& container);
    void ApplyTagCloud(CZUVITagCloud& cloud, const CZUVIVisualInfo::XElement& element);
    void ApplyTreeMap(CZUVITreeMap& map, const CZUVIVisualInfo::XElement& element);
    void ApplyWinUITiles(CZUVIWinUITiles& tiles, const CZUVIVisualInfo::XElement& element);
    // FALSE, with a message, for a tile-view record whose sizes are not sane; TRUE for others.
    BOOL AcceptTiles(const CZUVIVisualInfo::XElement& element);
    // Adds the message once however many records give cause for it.
    void AddMessage(LPCTSTR lpszMessage);
    // Charges the load's budget with the colour records the objects keep for their themes and
    // with each object's own cost.
    BOOL ReserveThemeRecords() const;

    const CZUVIVisualInfo& m_Info;
    CString m_strImageFolder;
    BOOL m_bAllowRemote = FALSE;
    CStringArray m_arMessages;
};
