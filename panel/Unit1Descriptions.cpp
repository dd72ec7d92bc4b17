// What assistive technology says of each control, the tooltips of the terse ones, and the
// speed buttons' keyboard shortcuts. The captions on screen stay as the definition gives them.
#include "DisplayPins.h"
#include "Unit1.h"

#include <QCoreApplication>
#include <QKeySequence>

namespace {

// The context has to be the one given to QT_TRANSLATE_NOOP below; under another context the lookup
// finds nothing and the English source text is returned.
QString translated(const char* text) {
    return QCoreApplication::translate("TForm1", text);
}

// Takes source texts, not translated ones, since the translation happens here. A null description
// leaves the control's present one untouched.
void describe(QWidget* control, const char* name, const char* description = nullptr) {
    control->setAccessibleName(translated(name));
    if (description)
        control->setAccessibleDescription(translated(description));
}

// A terse control tells what it does in its tooltip too.
void describeTerse(QWidget* control, const char* name, const char* description) {
    describe(control, name, description);
    // Reads back the description that describe() has just set, so the tooltip shows the same
    // translated text; the order of the two calls matters.
    control->setToolTip(control->accessibleDescription());
}

// Alt and a letter: no letter typed into the port box, the display or the spin edit carries
// Alt, so a shortcut never takes a keystroke meant for them.
void giveShortcut(tk::SpeedButton* button, Qt::Key letter, const char* name,
                  const char* description) {
    describe(button, name, description);
    button->setShortcut(QKeySequence(Qt::ALT | letter));
    // The shortcut is set first because its text is read back from the button here: "Tune one step
    // up" with Alt and U becomes "Tune one step up (Alt+U)", in the platform's own spelling of the
    // keys.
    button->setToolTip(button->accessibleDescription() + QStringLiteral(" (") +
                       button->shortcut().toString(QKeySequence::NativeText) + QStringLiteral(")"));
}

} // namespace

// QT_TRANSLATE_NOOP only marks a literal for extraction and hands it on unchanged; the lookup
// happens when this method runs. A translator therefore has to be installed before the call, as
// texts already set on the controls do not follow a later change of language.
void TForm1::describeControls() {
    describe(RichEdit1, QT_TRANSLATE_NOOP("TForm1", "Change log"),
             QT_TRANSLATE_NOOP("TForm1", "Each change of the port value, with the time"));
    describe(Edit1, QT_TRANSLATE_NOOP("TForm1", "Value read from the port"),
             QT_TRANSLATE_NOOP("TForm1", "The byte last read from the port named beside it"));
    describe(ComboBox1, QT_TRANSLATE_NOOP("TForm1", "Port to read"),
             QT_TRANSLATE_NOOP("TForm1", "888 data, 889 status, 890 control, or any port number"));
    ExplainDisplayInPins(Edit1, ComboBox1);
    describeTerse(CheckBox1, QT_TRANSLATE_NOOP("TForm1", "Log changes"),
                  QT_TRANSLATE_NOOP("TForm1", "Log every change of the port value"));
    // For a byte, inverting every bit equals 255 minus the code: 10 goes out as 245.
    describeTerse(CheckBox2, QT_TRANSLATE_NOOP("TForm1", "Invert the tuning code"),
                  QT_TRANSLATE_NOOP("TForm1", "Send the tuning code with every bit inverted"));
    describe(ComboBox2, QT_TRANSLATE_NOOP("TForm1", "Station"),
             QT_TRANSLATE_NOOP("TForm1", "Tune to a preset station"));
    describeTerse(TrackBar1, QT_TRANSLATE_NOOP("TForm1", "Tuning"),
                  QT_TRANSLATE_NOOP("TForm1", "Tuning code sent to the receiver, 0 to 255"));
    // Differs from the slider's position while inversion is on: in the panel's model, position 10
    // then puts 245 on the gauge.
    describeTerse(Gauge1, QT_TRANSLATE_NOOP("TForm1", "Tuning code sent"),
                  QT_TRANSLATE_NOOP("TForm1", "The code last sent to the receiver"));
    describeTerse(SpinEdit1, QT_TRANSLATE_NOOP("TForm1", "Sleep delay in minutes"),
                  QT_TRANSLATE_NOOP("TForm1", "Minutes until the sleep timer switches off"));
    // The value is an interval, so a larger one scans more slowly: 100 gives ten steps a second,
    // 500 only two.
    describeTerse(TrackBar2, QT_TRANSLATE_NOOP("TForm1", "Scan speed"),
                  QT_TRANSLATE_NOOP("TForm1", "Milliseconds between two steps of the scan"));
    // Each button needs a letter of its own: Qt treats a key sequence shared by two active
    // shortcuts as ambiguous, and the press would no longer simply click one button.
    giveShortcut(SpeedButton1, Qt::Key_U, QT_TRANSLATE_NOOP("TForm1", "Tune up"),
                 QT_TRANSLATE_NOOP("TForm1", "Tune one step up"));
    giveShortcut(SpeedButton2, Qt::Key_D, QT_TRANSLATE_NOOP("TForm1", "Tune down"),
                 QT_TRANSLATE_NOOP("TForm1", "Tune one step down"));
    giveShortcut(SpeedButton3, Qt::Key_O, QT_TRANSLATE_NOOP("TForm1", "Sleep timer on"),
                 QT_TRANSLATE_NOOP("TForm1", "Switch off after the sleep delay"));
    giveShortcut(SpeedButton4, Qt::Key_F, QT_TRANSLATE_NOOP("TForm1", "Sleep timer off"),
                 QT_TRANSLATE_NOOP("TForm1", "Keep playing: no sleep delay"));
    giveShortcut(SpeedButton5, Qt::Key_M, QT_TRANSLATE_NOOP("TForm1", "Mute"),
                 QT_TRANSLATE_NOOP("TForm1", "Mute the receiver, or sound it again"));
    giveShortcut(SpeedButton6, Qt::Key_P, QT_TRANSLATE_NOOP("TForm1", "Power"),
                 QT_TRANSLATE_NOOP("TForm1", "Switch the receiver on or off"));
    // In the panel's model the scan wraps round: a tick at 254 steps to 255 and, within the same
    // tick, goes on to 1.
    giveShortcut(SpeedButton7, Qt::Key_S, QT_TRANSLATE_NOOP("TForm1", "Scan"),
                 QT_TRANSLATE_NOOP("TForm1", "Scan the band upwards"));
    giveShortcut(SpeedButton8, Qt::Key_T, QT_TRANSLATE_NOOP("TForm1", "Stop"),
                 QT_TRANSLATE_NOOP("TForm1", "Stop the scan"));
}
