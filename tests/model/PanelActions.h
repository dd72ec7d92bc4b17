// SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What a user does to the panel, one step at a time: the alphabet of the model checks.
struct PanelAction {
    enum Kind {
        SliderKey,    // a: slider 1 or 2; b: key (SliderKeys), to the slider given the focus
        SliderSet,    // a: slider 1 or 2; b: value set through the accessibility interface
        Click,        // a: speed button 1 to 8; b: 1 with Shift held (Scan: down the band)
        Check,        // a: check box 1 or 2, clicked with the mouse
        TypePort,     // text typed over the port box's whole text; none: the text deleted
        TypeSpin,     // text typed over the spin edit's whole text; none: the text deleted
        SpinKey,      // a: 1 for Up, 0 for Down, in the spin edit
        StationKey,   // a: 1 for Down, 0 for Up, in the station list
        Tab,          // Tab to the focused control; b: 1 for Shift+Tab
        ClearLog,     // select the whole log and delete it
        FillLog,      // a: characters pasted at the end of the log (PastedText)
        Advance,      // a: milliseconds that pass, the loop idle: each tick on time
        Drag,         // a: slider 1 or 2, its thumb dragged through the points (pixels across it)
        StationClick, // a: station from 0, clicked in the list opened with the mouse
        TypeDisplay,  // text typed over the display field's whole text; none: deleted
        TypeStation,  // text typed over the station box's text; b: 1 to press Enter after it
        SpinArrow,    // a: 1 for the spin edit's up button, 0 for its down button, clicked
        SliderClick,  // a: slider 1 or 2; b: a click in its channel, pixels across it
        Wheel,        // a: slider 1 or 2; b: notches of the mouse wheel over it, up if positive
        PortPick,     // a: item 0 to 2 picked from the port box's list opened with the mouse
        Close,        // the user closes the window
        DeleteLines,  // a: lines selected from the log's start with the keyboard and deleted
        Busy,         // a: milliseconds that pass while the loop is busy: each due tick once, late
        Remote,       // a: a call from outside the window (RemoteCalls); b: its code or station
        Shortcut,     // a: speed button 1 to 8, pressed with Alt and its letter from the keyboard
        HoldArrow,    // a: 1 for the spin edit's up button, 0 for down; b: repeats while held
        HoldChannel,  // a: slider 1 or 2; b: a press in its channel, pixels across; repeats held
        Unplug,       // the receiver's adapter pulled out: its device fails from the next operation
        NoticeKey,    // a: 0 for Enter, 1 for Escape, in the notice window if one is open
        ErrorBoxes,   // from now on the error reports are shown in their modal box, a ms passing
                      // under each before it is closed with b: 0 for Enter, 1 for Escape
        StationMenu,  // a: the station list's context menu item (StationMenuItems) chosen by its
                      // letter, the menu opened with the Menu key; text: the name typed after;
                      // b: for Find stations, 1 for Enter once the sweep is over, 0 for Escape
        ListWheel,    // a: 1 for the port box, 2 for the station list; b: notches of the mouse
                      // wheel over its text, up if positive
        KindCount
    };
    Kind kind = Tab;
    int a = 0;
    int b = 0;
    std::u16string text;
    std::vector<int> points;
    int repeats = 0; // of a held press in a slider's channel
    // Worked out from the slider's geometry before the step is played, in the slider's own
    // units: the positions a drag moves the thumb to; for a click in the channel, which side
    // of the thumb it falls on (1 above, -1 below, 0 on the thumb) and the position it points
    // at.
    std::vector<int> values;
};

// Whether the action is the user's mouse or keyboard on the panel window itself, which the panel
// must have the activation for: the user clicks it back first when another window took it.
bool OnThePanel(PanelAction::Kind kind);

// What a fill pastes: lines of this many characters and a line break, as many as it takes.
std::u16string PastedText(int characters);

// The slider keys, in the order the action's b counts them.
enum SliderKeys { KeyRight, KeyLeft, KeyPageUp, KeyPageDown, KeyHome, KeyEnd, SliderKeyCount };

// The station list's context menu, in the order the action's a counts them.
enum StationMenuItems {
    SaveCode,
    Rename,
    Remove,
    MoveUp,
    MoveDown,
    UndoRemove,
    FindStations,
    StationMenuItemCount
};

// What the desktop's media controls and a second start ask of the panel, in the order the
// action's a counts them.
enum RemoteCalls {
    CallPlay,
    CallPause,
    CallPlayPause,
    CallStop,
    CallNext,
    CallPrevious,
    CallPowerOn,
    CallPowerOff,
    CallMuteOn,
    CallMuteOff,
    CallTune,
    CallStation,
    RemoteCallCount
};

// A station of the user's list, as their file gives it.
struct RunStation {
    std::u16string name;
    int code = 0;
    bool operator==(const RunStation&) const = default;
};

// The status pin the user's settings name for the receiver's carrier, and its level then.
struct RunCarrier {
    int pin = 10;
    bool high = true;
};

// A run: the locale the program starts in (RunLocale), then the user's actions; the user's
// station list in place of the built-in one, when it holds any; the carrier pin, when the
// user's settings name one.
struct PanelRun {
    // A run in the built-in list and no settings of the user's, as most are written out.
    PanelRun(int runLocale = 0, std::vector<PanelAction> runActions = {})
        : locale(runLocale), actions(std::move(runActions)) {}

    int locale = 0;
    std::vector<PanelAction> actions;
    std::vector<RunStation> stations;
    std::optional<RunCarrier> carrier;
};

// The list without a file of the user's.
std::vector<RunStation> BuiltInStations();

// Reads a run from arbitrary bytes, so that every input is a valid one.
PanelRun DecodeRun(const std::uint8_t* data, std::size_t size);

// One line a step, to reproduce a sequence by reading it.
std::string Describe(const PanelAction& action);
std::string Describe(const PanelRun& run);
