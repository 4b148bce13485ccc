#pragma once
// Command targets: message maps, command routing and CCmdUI, and the interface maps through which a
// command target serves COM interfaces (IUnknown, IDispatch and whatever its map lists).
//
// A message-map entry holds a small adapter function made by the entry macro for the handler's
// exact signature, so a handler of the wrong type is a compile error instead of a bad cast. The
// window-message macros (ON_WM_PAINT() and the rest) live in MfcWndMessages.h.

#include <windows.h>
#include <oleauto.h>

#include <cstddef>

#include "platform/border/CallBorder.h"
#include "platform/mfc/MfcObject.h"
#include "platform/mfc/MfcString.h"

class CCmdTarget;
class CCmdUI;
class CMenu;
class CWnd;

// --- framework message and command numbers -------------------------------------------------------

#define WM_QUERYAFXWNDPROC 0x0360
#define WM_SIZEPARENT 0x0361
#define WM_SETMESSAGESTRING 0x0362
#define WM_IDLEUPDATECMDUI 0x0363
#define WM_INITIALUPDATE 0x0364
#define WM_COMMANDHELP 0x0365
#define WM_HELPHITTEST 0x0366
#define WM_EXITHELPMODE 0x0367
#define WM_RECALCPARENT 0x0368
#define WM_SIZECHILD 0x0369
#define WM_KICKIDLE 0x036A
#define WM_QUERYCENTERWND 0x036B
#define WM_DISABLEMODAL 0x036C
#define WM_FLOATSTATUS 0x036D
// WM_FLOATSTATUS flags
#define FS_SHOW 0x01
#define FS_HIDE 0x02
#define FS_ACTIVATE 0x04
#define FS_DEACTIVATE 0x08
#define FS_ENABLE 0x10
#define FS_DISABLE 0x20
#define FS_SYNCACTIVE 0x40
#define WM_ACTIVATETOPLEVEL 0x036E
#define WM_RESERVED_036F 0x036F
#define WM_SOCKET_NOTIFY 0x0373
#define WM_SOCKET_DEAD 0x0374
#define WM_POPMESSAGESTRING 0x0375
#define WM_HELPPROMPTADDR 0x0376
#define WM_FORWARDMSG 0x037F

// Messages a parent hands back to the child that sent them are offset by this.
#define WM_REFLECT_BASE 0xBC00

// The legacy control-colour message: the framework maps every WM_CTLCOLORxxx onto it.
#ifndef WM_CTLCOLOR
#define WM_CTLCOLOR 0x0019
#endif
#define CTLCOLOR_MSGBOX 0
#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_BTN 3
#define CTLCOLOR_DLG 4
#define CTLCOLOR_SCROLLBAR 5
#define CTLCOLOR_STATIC 6

#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI ((UINT)(-1))
#define CN_EVENT (-100)
#define CN_OLECOMMAND (-101)

// --- message maps --------------------------------------------------------------------------------

// What an adapter gets: the message's parameters, where the result goes, the command id of a
// command or notification and the routing's extra data (CCmdUI*, AFX_NOTIFY*).
struct AFX_MSGCALL
{
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    LRESULT* pResult = nullptr;
    UINT nID = 0;
    void* pExtra = nullptr;
};

// An adapter calls the handler and answers whether the message counts as handled.
using AFX_PMSG = BOOL (*)(CCmdTarget* pTarget, AFX_MSGCALL& call);

struct AFX_MSGMAP_ENTRY
{
    UINT nMessage;  // window message, WM_COMMAND, WM_NOTIFY (reflected ones offset by WM_REFLECT_BASE)
    UINT nCode;     // control or notification code (16 bits), CN_UPDATE_COMMAND_UI
    UINT nID;       // first control or command id
    UINT nLastID;   // last id of a range (nID for a single id)
    const UINT* pnRegisteredMessage;  // the variable holding a registered message, else null
    AFX_PMSG pfn;                     // null ends the map
};

struct AFX_MSGMAP
{
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Extra data of a WM_NOTIFY routed through OnCmdMsg.
struct AFX_NOTIFY
{
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// Filled by OnCmdMsg instead of calling the handler, to ask who would handle a command.
struct AFX_CMDHANDLERINFO
{
    CCmdTarget* pTarget = nullptr;
    const AFX_MSGMAP_ENTRY* pEntry = nullptr;
};

// A reflected WM_CTLCOLORxxx as its WM_CTLCOLOR handler sees it.
struct AFX_CTLCOLOR
{
    HWND hWnd;
    HDC hDC;
    UINT nCtlType;
};

#define afx_msg

#define DECLARE_MESSAGE_MAP()                                                                                          \
protected:                                                                                                             \
    static const AFX_MSGMAP* GetThisMessageMap();                                                                      \
    const AFX_MSGMAP* GetMessageMap() const override;

#define AFX_BEGIN_MESSAGE_MAP_BODY(theClass, baseClass)                                                                \
    {                                                                                                                  \
        using ThisClass [[maybe_unused]] = theClass;                                                                   \
        using TheBaseClass = baseClass;                                                                                \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                                         \
    const AFX_MSGMAP* theClass::GetMessageMap() const                                                                  \
    {                                                                                                                  \
        return GetThisMessageMap();                                                                                    \
    }                                                                                                                  \
    const AFX_MSGMAP* theClass::GetThisMessageMap() AFX_BEGIN_MESSAGE_MAP_BODY(theClass, baseClass)

#define BEGIN_TEMPLATE_MESSAGE_MAP(theClass, type_name, baseClass)                                                     \
    template <typename type_name>                                                                                      \
    const AFX_MSGMAP* theClass<type_name>::GetMessageMap() const                                                       \
    {                                                                                                                  \
        return GetThisMessageMap();                                                                                    \
    }                                                                                                                  \
    template <typename type_name>                                                                                      \
    const AFX_MSGMAP* theClass<type_name>::GetThisMessageMap()                                                         \
        AFX_BEGIN_MESSAGE_MAP_BODY(theClass<type_name>, baseClass)

#define END_MESSAGE_MAP()                                                                                              \
    {                                                                                                                  \
        0, 0, 0, 0, nullptr, nullptr                                                                                   \
    }                                                                                                                  \
    }                                                                                                                  \
    ;                                                                                                                  \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]};                      \
    return &messageMap;                                                                                                \
    }

// An adapter lambda: `afxThis` is the target as the map's class, `afxCall` the call record.
#define AFX_ADAPTER(...)                                                                                               \
    [](CCmdTarget* afxTarget, AFX_MSGCALL& afxCall) -> BOOL                                                            \
    {                                                                                                                  \
        ThisClass* afxThis = static_cast<ThisClass*>(afxTarget);                                                       \
        (void)afxThis;                                                                                                 \
        (void)afxCall;                                                                                                 \
        __VA_ARGS__                                                                                                    \
    }

// An entry for window message `msg` whose adapter runs the statements given.
#define AFX_WM_ENTRY(msg, ...) {msg, 0, 0, 0, nullptr, AFX_ADAPTER(__VA_ARGS__)},

// --- message and command entries -------------------------------------------------------------------

// LRESULT Handler(WPARAM, LPARAM)
#define ON_MESSAGE(message, memberFxn)                                                                                 \
    AFX_WM_ENTRY(message, *afxCall.pResult = (afxThis->*(memberFxn))(afxCall.wParam, afxCall.lParam); return TRUE;)

// LRESULT Handler(WPARAM, LPARAM), for a message registered with RegisterWindowMessage
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn)                                                             \
    {                                                                                                                  \
        0xC000, 0, 0, 0, &(nMessageVariable),                                                                          \
            AFX_ADAPTER(*afxCall.pResult = (afxThis->*(memberFxn))(afxCall.wParam, afxCall.lParam); return TRUE;)      \
    }                                                                                                                  \
    ,

// LRESULT Handler(WPARAM, LPARAM), for a message posted to the thread (no window)
#define ON_THREAD_MESSAGE(message, memberFxn)                                                                          \
    AFX_WM_ENTRY(message, (afxThis->*(memberFxn))(afxCall.wParam, afxCall.lParam); return TRUE;)
#define ON_REGISTERED_THREAD_MESSAGE(nMessageVariable, memberFxn)                                                      \
    {                                                                                                                  \
        0xC000, 0, 0, 0, &(nMessageVariable),                                                                          \
            AFX_ADAPTER((afxThis->*(memberFxn))(afxCall.wParam, afxCall.lParam); return TRUE;)                         \
    }                                                                                                                  \
    ,

#define AFX_CMD_ENTRY(msg, code, first, last, ...)                                                                     \
    {msg, (UINT)(WORD)(code), (UINT)(first), (UINT)(last), nullptr, AFX_ADAPTER(__VA_ARGS__)},

// void Handler()
#define ON_COMMAND(id, memberFxn) AFX_CMD_ENTRY(WM_COMMAND, CN_COMMAND, id, id, (afxThis->*(memberFxn))(); return TRUE;)
// BOOL Handler(UINT id): FALSE lets the command go on to the next target
#define ON_COMMAND_EX(id, memberFxn)                                                                                   \
    AFX_CMD_ENTRY(WM_COMMAND, CN_COMMAND, id, id, return (afxThis->*(memberFxn))(afxCall.nID);)
// void Handler(UINT id)
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                                        \
    AFX_CMD_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, (afxThis->*(memberFxn))(afxCall.nID); return TRUE;)
// BOOL Handler(UINT id)
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn)                                                                     \
    AFX_CMD_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, return (afxThis->*(memberFxn))(afxCall.nID);)

#define AFX_UPDATE_UI_ADAPTER(call)                                                                                    \
    CCmdUI* afxCmdUI = static_cast<CCmdUI*>(afxCall.pExtra);                                                           \
    afxCmdUI->m_bContinueRouting = FALSE;                                                                              \
    call;                                                                                                              \
    BOOL afxHandled = !afxCmdUI->m_bContinueRouting;                                                                   \
    afxCmdUI->m_bContinueRouting = FALSE;                                                                              \
    return afxHandled;

// void Handler(CCmdUI*)
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                                            \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI,                                                                                 \
     (UINT)(id), (UINT)(id),                                                                                           \
     nullptr,    AFX_ADAPTER(AFX_UPDATE_UI_ADAPTER((afxThis->*(memberFxn))(afxCmdUI)))},
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                                              \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI,                                                                                 \
     (UINT)(id), (UINT)(idLast),                                                                                       \
     nullptr,    AFX_ADAPTER(AFX_UPDATE_UI_ADAPTER((afxThis->*(memberFxn))(afxCmdUI)))},

// void Handler() for a control notification code sent through WM_COMMAND
#define ON_CONTROL(wNotifyCode, id, memberFxn)                                                                         \
    AFX_CMD_ENTRY(WM_COMMAND, wNotifyCode, id, id, (afxThis->*(memberFxn))(); return TRUE;)
// void Handler(UINT id)
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn)                                                           \
    AFX_CMD_ENTRY(WM_COMMAND, wNotifyCode, id, idLast, (afxThis->*(memberFxn))(afxCall.nID); return TRUE;)

#define AFX_NOTIFY_ARGS AFX_NOTIFY* afxNotify = static_cast<AFX_NOTIFY*>(afxCall.pExtra);

// void Handler(NMHDR*, LRESULT*)
#define ON_NOTIFY(wNotifyCode, id, memberFxn)                                                                          \
    AFX_CMD_ENTRY(WM_NOTIFY, wNotifyCode, id, id,                                                                      \
                  AFX_NOTIFY_ARGS(afxThis->*(memberFxn))(afxNotify->pNMHDR, afxNotify->pResult);                       \
                  return TRUE;)
// BOOL Handler(UINT id, NMHDR*, LRESULT*)
#define ON_NOTIFY_EX(wNotifyCode, id, memberFxn)                                                                       \
    AFX_CMD_ENTRY(WM_NOTIFY, wNotifyCode, id, id,                                                                      \
                  AFX_NOTIFY_ARGS return (afxThis->*(memberFxn))(afxCall.nID, afxNotify->pNMHDR, afxNotify->pResult);)
// void Handler(UINT id, NMHDR*, LRESULT*)
#define ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn)                                                            \
    AFX_CMD_ENTRY(WM_NOTIFY, wNotifyCode, id, idLast,                                                                  \
                  AFX_NOTIFY_ARGS(afxThis->*(memberFxn))(afxCall.nID, afxNotify->pNMHDR, afxNotify->pResult);          \
                  return TRUE;)
// BOOL Handler(UINT id, NMHDR*, LRESULT*)
#define ON_NOTIFY_EX_RANGE(wNotifyCode, id, idLast, memberFxn)                                                         \
    AFX_CMD_ENTRY(WM_NOTIFY, wNotifyCode, id, idLast,                                                                  \
                  AFX_NOTIFY_ARGS return (afxThis->*(memberFxn))(afxCall.nID, afxNotify->pNMHDR, afxNotify->pResult);)

// Reflected notifications, handled by the control that sent them.
// void Handler(NMHDR*, LRESULT*)
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn)                                                                      \
    AFX_CMD_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, wNotifyCode, 0, 0,                                                      \
                  AFX_NOTIFY_ARGS(afxThis->*(memberFxn))(afxNotify->pNMHDR, afxNotify->pResult);                       \
                  return TRUE;)
// BOOL Handler(NMHDR*, LRESULT*): FALSE lets the parent handle it too
#define ON_NOTIFY_REFLECT_EX(wNotifyCode, memberFxn)                                                                   \
    AFX_CMD_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, wNotifyCode, 0, 0,                                                      \
                  AFX_NOTIFY_ARGS return (afxThis->*(memberFxn))(afxNotify->pNMHDR, afxNotify->pResult);)
// void Handler()
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn)                                                                     \
    AFX_CMD_ENTRY(WM_REFLECT_BASE + WM_COMMAND, wNotifyCode, 0, 0, (afxThis->*(memberFxn))(); return TRUE;)
// BOOL Handler()
#define ON_CONTROL_REFLECT_EX(wNotifyCode, memberFxn)                                                                  \
    AFX_CMD_ENTRY(WM_REFLECT_BASE + WM_COMMAND, wNotifyCode, 0, 0, return (afxThis->*(memberFxn))();)

// Button, edit, list box, combo box and static notifications.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_EN_HSCROLL(id, memberFxn) ON_CONTROL(EN_HSCROLL, id, memberFxn)
#define ON_EN_VSCROLL(id, memberFxn) ON_CONTROL(EN_VSCROLL, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SELCANCEL(id, memberFxn) ON_CONTROL(LBN_SELCANCEL, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)

// --- CCmdUI ----------------------------------------------------------------------------------------

// The user-interface item of one command (menu item, button, bar pane) during an update pass.
class CCmdUI
{
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    CMenu* m_pMenu = nullptr;     // the menu being updated, or null
    CMenu* m_pSubMenu = nullptr;  // the popup of the item, or null
    CMenu* m_pParentMenu = nullptr;
    CWnd* m_pOther = nullptr;  // the window being updated when it is not a menu
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;
    UINT m_nIndexMax = 0;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);

    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks the target to update this item; without a handler the item follows whether anything
    // would handle the command (when bDisableIfNoHndler).
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
};

// --- interface maps --------------------------------------------------------------------------------

struct AFX_INTERFACEMAP_ENTRY
{
    const IID* piid;  // null ends the map
    size_t nOffset;   // of the nested interface object inside the command target
};

struct AFX_INTERFACEMAP
{
    const AFX_INTERFACEMAP* (*pfnGetBaseMap)();
    const AFX_INTERFACEMAP_ENTRY* pEntry;
};

// Offset of a nested interface member. offsetof is only defined for standard-layout classes, which
// command targets are not; the member's address in an object placed at a dummy address serves.
#define AFX_MEMBER_OFFSET(theClass, member)                                                                            \
    (reinterpret_cast<size_t>(&reinterpret_cast<theClass*>(size_t(0x1000))->member) - size_t(0x1000))

#define DECLARE_INTERFACE_MAP()                                                                                        \
protected:                                                                                                             \
    static const AFX_INTERFACEMAP* GetThisInterfaceMap();                                                              \
    const AFX_INTERFACEMAP* GetInterfaceMap() const override;

#define BEGIN_INTERFACE_MAP(theClass, baseClass)                                                                       \
    const AFX_INTERFACEMAP* theClass::GetInterfaceMap() const                                                          \
    {                                                                                                                  \
        return GetThisInterfaceMap();                                                                                  \
    }                                                                                                                  \
    const AFX_INTERFACEMAP* theClass::GetThisInterfaceMap()                                                            \
    {                                                                                                                  \
        using TheBaseClass = baseClass;                                                                                \
        static const AFX_INTERFACEMAP_ENTRY _interfaceEntries[] = {

#define INTERFACE_PART(theClass, iid, localClass) {&(iid), AFX_MEMBER_OFFSET(theClass, m_x##localClass)},

#define END_INTERFACE_MAP()                                                                                            \
    {                                                                                                                  \
        nullptr, 0                                                                                                     \
    }                                                                                                                  \
    }                                                                                                                  \
    ;                                                                                                                  \
    static const AFX_INTERFACEMAP interfaceMap = {&TheBaseClass::GetThisInterfaceMap, &_interfaceEntries[0]};          \
    return &interfaceMap;                                                                                              \
    }

// A nested interface implementation; its IUnknown methods are usually the delegating ones below.
#define BEGIN_INTERFACE_PART(localClass, baseClass)                                                                    \
    class X##localClass : public baseClass                                                                             \
    {                                                                                                                  \
    public:                                                                                                            \
        STDMETHOD_(ULONG, AddRef)() override;                                                                          \
        STDMETHOD_(ULONG, Release)() override;                                                                         \
        STDMETHOD(QueryInterface)(REFIID iid, LPVOID* ppvObj) override;

#define END_INTERFACE_PART(localClass)                                                                                 \
    }                                                                                                                  \
    m_x##localClass;                                                                                                   \
    friend class X##localClass;

#define METHOD_PROLOGUE(theClass, localClass)                                                                          \
    theClass* pThis =                                                                                                  \
        reinterpret_cast<theClass*>(reinterpret_cast<BYTE*>(this) - AFX_MEMBER_OFFSET(theClass, m_x##localClass));     \
    (void)pThis;
#define METHOD_PROLOGUE_EX(theClass, localClass) METHOD_PROLOGUE(theClass, localClass)
#define METHOD_PROLOGUE_EX_(theClass, localClass) METHOD_PROLOGUE(theClass, localClass)

// IUnknown of a nested interface, delegating to its command target's reference count; COM calls
// it, so it runs inside the exception border.
#define IMPLEMENT_NESTED_IUNKNOWN(theClass, localClass)                                                                \
    STDMETHODIMP_(ULONG) theClass::X##localClass::AddRef()                                                             \
    {                                                                                                                  \
        METHOD_PROLOGUE(theClass, localClass)                                                                          \
        return CallBorder(ULONG(0), [&] { return ULONG(pThis->ExternalAddRef()); });                                   \
    }                                                                                                                  \
    STDMETHODIMP_(ULONG) theClass::X##localClass::Release()                                                            \
    {                                                                                                                  \
        METHOD_PROLOGUE(theClass, localClass)                                                                          \
        return CallBorder(ULONG(0), [&] { return ULONG(pThis->ExternalRelease()); });                                  \
    }                                                                                                                  \
    STDMETHODIMP theClass::X##localClass::QueryInterface(REFIID iid, LPVOID* ppvObj)                                   \
    {                                                                                                                  \
        METHOD_PROLOGUE(theClass, localClass)                                                                          \
        return CallBorder(E_UNEXPECTED, [&] { return HRESULT(pThis->ExternalQueryInterface(&iid, ppvObj)); });         \
    }

// --- CCmdTarget ------------------------------------------------------------------------------------

class CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget();
    ~CCmdTarget() override;

    // Offers a command (or a notification, an update request) to this target's map; derived
    // targets route it further (view, document, frame, application).
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    // --- COM: reference count and interfaces ---
    void EnableAutomation();
    BOOL IsAutomationEnabled() const { return m_bAutomation; }
    LPDISPATCH GetIDispatch(BOOL bAddRef);
    static CCmdTarget* FromIDispatch(LPDISPATCH lpDispatch);
    LPUNKNOWN GetInterface(const void* iid);
    LPUNKNOWN GetControllingUnknown() { return GetInterface(&IID_IUnknown); }

    DWORD InternalAddRef();
    DWORD InternalRelease();
    DWORD InternalQueryInterface(const void* iid, LPVOID* ppvObj);
    DWORD ExternalAddRef() { return InternalAddRef(); }
    DWORD ExternalRelease() { return InternalRelease(); }
    DWORD ExternalQueryInterface(const void* iid, LPVOID* ppvObj) { return InternalQueryInterface(iid, ppvObj); }
    // Runs when the last reference goes; deletes the object.
    virtual void OnFinalRelease();

    LONG m_dwRef = 1;

    // Looks up the entry for a message (or command code and id) in a map chain; null when none.
    static const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP* pMap, UINT nMessage, UINT nCode, UINT nID,
                                                    const AFX_MSGMAP** ppFoundIn = nullptr);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
    static const AFX_INTERFACEMAP* GetThisInterfaceMap();
    virtual const AFX_INTERFACEMAP* GetInterfaceMap() const;

    // Automation members a derived class may answer; the base has none.
    class XDispatch : public IDispatch
    {
    public:
        STDMETHOD_(ULONG, AddRef)() override;
        STDMETHOD_(ULONG, Release)() override;
        STDMETHOD(QueryInterface)(REFIID iid, LPVOID* ppvObj) override;
        STDMETHOD(GetTypeInfoCount)(UINT* pctinfo) override;
        STDMETHOD(GetTypeInfo)(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) override;
        STDMETHOD(GetIDsOfNames)(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid, DISPID* rgDispId) override;
        STDMETHOD(Invoke)
        (DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams, VARIANT* pVarResult,
         EXCEPINFO* pExcepInfo, UINT* puArgErr) override;
    } m_xDispatch;
    friend class XDispatch;

private:
    BOOL m_bAutomation = FALSE;
};

// Finds the handler of a command in one target's own maps and calls it (or fills pHandlerInfo).
BOOL AfxDispatchCmdMsg(CCmdTarget* pTarget, const AFX_MSGMAP* pMap, UINT nID, int nCode, void* pExtra,
                       AFX_CMDHANDLERINFO* pHandlerInfo);

// Shows the wait cursor for the lifetime of the object.
class CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore();
};
