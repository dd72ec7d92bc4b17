#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What a user does to the panel, one step at a time: the alphabet of the model checks.
struct PanelAction {
    enum Kind {
        SliderKey,    // a: slider 1 or 2; b: key (SliderKeys)
        SliderSet,    // a: slider 1 or 2; b: value set through the accessibility interface
        Click,        // a: speed button 1 to 8
        Check,        // a: check box 1 or 2, clicked with the mouse
        TypePort,     // text typed over the port box's whole text
        TypeSpin,     // text typed over the spin edit's whole text
        SpinKey,      // a: 1 for Up, 0 for Down, in the spin edit
        StationKey,   // a: 1 for Down, 0 for Up, in the station list
        Tab,          // Tab to the focused control
        ClearLog,     // select the whole log and delete it
        FillLog,      // a: characters pasted at the end of the log, in lines of PastedLine
        Advance,      // a: milliseconds that pass
        Drag,         // a: slider 1 or 2, its thumb dragged through the points (pixels across it)
        StationClick, // a: station 0 to 4, clicked in the opened list
        KindCount
    };
    Kind kind = Tab;
    int a = 0;
    int b = 0;
    std::u16string text;
    std::vector<int> points;
    // The positions a drag moves the thumb to, worked out from the slider's geometry before
    // the step is played, as the hand's path in the slider's own units.
    std::vector<int> values;
};

// What a fill pastes: lines of this many characters and a line break, as many as it takes.
std::u16string PastedText(int characters);

// The slider keys, in the order the action's b counts them.
enum SliderKeys { KeyRight, KeyLeft, KeyPageUp, KeyPageDown, KeyHome, KeyEnd, SliderKeyCount };

// Reads actions from arbitrary bytes, so that every input is a valid sequence.
std::vector<PanelAction> DecodeActions(const std::uint8_t* data, std::size_t size);

// One line a step, to reproduce a sequence by reading it.
std::string Describe(const PanelAction& action);
std::string Describe(const std::vector<PanelAction>& actions);
