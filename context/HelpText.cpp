/*
 * Builds the editor's help texts from fixed rows and name tables and picks one by topic number; it
 * also shows the internal-error message box. Every text is rebuilt on each lookup by a plain
 * function. The functions share a row joiner that ends each row in CR LF, a two-digit
 * numbered-table formatter and two macro paragraphs. Unknown topics yield an empty string.
 */
#include "context/HelpText.h"

#include <array>

namespace context {

namespace {

// Every row, the last included, ends with this pair, and so does each block joined by the builders
// below.
constexpr const char* kNl = "\r\n";

// Puts CR LF after each row, so an empty row "" becomes a blank line. Blocks can be concatenated
// and still start on fresh lines.
std::string lines(std::initializer_list<const char*> rows) {
    std::string out;
    for (const char* row : rows) {
        out += row;
        out += kNl;
    }
    return out;
}

// Rows of a numbered table: two-digit number, two blanks, the name.
std::string numbered(const char* const* names, int count) {
    // Numbers start at 1 and are built from the tens digit n/10 and the units digit n%10, so 1
    // becomes "01" and 20 stays "20". This gives two digits only up to 99 rows.
    std::string out;
    for (int i = 0; i < count; ++i) {
        const int n = i + 1;
        out += std::string(1, char('0' + n / 10)) + char('0' + n % 10) + "  " + names[i] + kNl;
    }
    return out;
}

// Twenty names, listed as 01 to 20 under "Message Number" in the voice help.
const char* const kMessageNames[] = {
    "Repeater ID #1 (At Resst)", "Repeater ID #1 (Active)",
    "Squelch Tail Message",      "Transmitter Drop Message",
    "Timed Message #1",          "Timed Message #2",
    "Repeater Time Out Exit",    "Repeater Time Out Clear",
    "Time-Of-Day Message",       "Grandfather Clock Message",
    "Remote Base OFF",           "Remote Base ON",
    "Remote Base Receive Only",  "Remote Base Auto-Disconnect",
    "User Message 15",           "User Message 16",
    "User Message 17",           "User Message 18",
    "User Message 19",           "User Message 20",
};

// Twenty-nine names, listed as 01 to 29 in the event macro help. The fixed rows for 30 to 39 and
// 50 follow them.
const char* const kEventNames[] = {
    "Port #1 COR/CTCSS Active",
    "Port #1 COR/CTCSS Inactive",
    "Port #2 COR/CTCSS Active",
    "Port #2 COR/CTCSS Inactive",
    "Logic Input #1 Active High",
    "Logic Input #1 Active Low",
    "Logic Input #2 Active High",
    "Logic Input #2 Active Low",
    "Logic Input #3 Active High",
    "Logic Input #3 Active Low",
    "Logic Input #4 Active High",
    "Logic Input #4 Active Low",
    "Play Courtesy Tone Port #1",
    "Play Courtesy Tone Port #2",
    "Reserved",
    "Squelch Tail Message Event",
    "Transmitter Drop Message Event",
    "ID Message (Initial)",
    "ID Message (Pending)",
    "ID Message (Forced)",
    "ID Message (Final)",
    "Timed Message #1 Event",
    "Timed Message #2 Event",
    "DTMF Access UP",
    "DTMF Access DOWN",
    "Port #2 Receive-Only Event",
    "Port #2 Connect Event",
    "Port #2 Disconnect Event",
    "Port #2 Auto-Disconnect Event",
};

// The part of the macro help that event and user macros share.
std::string macroEditing() {
    // Used as the opening paragraph of both macro help texts. Its final empty row leaves a blank
    // line before what follows.
    return lines({
        "Choose the macro group.  The sixteen commands of the chosen macro appear on a "
        "sliding panel.  The check box enables or disables each macro.  Click on a cell "
        "and type the four-digit commands.",
        "",
    });
}

// Follows the editing paragraph in the event macro help and ends the user macro help, which puts
// it after the unique-code paragraph there.
std::string macroNumberClicks() {
    return lines({
        "A single click on a macro number shows the macro's identification in the heading.  "
        "A double click on a macro number opens the macro review box.",
    });
}

// Topic 0, the text shown at start-up.
std::string startupTip() {
    return lines({
        "DAD-370 Windows Editor",
        "",
        "To work on an existing DAD-370 data file, click the \"Open\" button on the toolbar "
        "and choose the file.",
        "",
        "To begin a new configuration, click the \"Setup\" button on the toolbar, then its "
        "button that loads the pre-defined default parameters.  Save them under a different "
        "file name with \"Save As\" in the File menu.",
        "",
        "Best Practice",
        "Begin with the default parameters and save them under a new name as your master "
        "data file; its name shows in the panel at the bottom of the editor.  Make your "
        "changes and save often with the SAVE icon on the toolbar.  Next time, open the "
        "master file again.  Save copies under other names to keep the master file in a "
        "known state.",
    });
}

// Topic 1, for the Setup window; it describes the default-loading button and the start-up help
// check boxes.
std::string setupHelp() {
    return lines({
        "DAD-370 Windows Editor Setup",
        "",
        "Click the \"Load Default Settings\" button to load the pre-defined default "
        "parameters.  The file name Default.370 is then listed in the status panel at the "
        "bottom of the main window.  Use the SAVE-AS command of the File menu to give the "
        "file a new name.",
        "",
        "Warning: loading the default settings replaces all values in the editor.",
        "",
        "Uncheck the help check boxes to inhibit the help shown at start-up.",
    });
}

std::string zonesHelp() {
    return lines({
        "Zone Channels",
        "",
        "The DAD-370 has eight (8) zones with eight (8) control channels in each zone.  Place "
        "your mouse arrow on the zone tab of interest and click.  This will display the "
        "channels turned on in the zone.  To change a channel, click on the check box.",
        "",
        "Click OK to save your settings.",
    });
}

// Topic 20; its seven-digit rule applies to the main unlock number only.
std::string codesHelp() {
    return lines({
        "Control Code And Prefix Number",
        "",
        "To change a code, click on its cell and enter the new code on the keypad, then click "
        "OK.  Codes are one to seven digits long.  Click OK to save the code table.",
        "",
        "The main unlock number must be entered as exactly seven digits on the keypad.  The "
        "secondary unlock number is entered the same way, but it is not restricted to seven "
        "digits.",
        "",
        "The forced DTMF key is one of *, #, A, B, C or D.",
    });
}

// Topic 30. The two examples fix the entry units: long timers take whole seconds, short ones take
// tenths of a second as two digits.
std::string timersHelp() {
    return lines({
        "Timer Settings",
        "",
        "To change a timer, click on its cell and enter the new value on the keypad.",
        "",
        "Long timers run from 60 to 1799 seconds.  Enter 180 for three minutes.",
        "",
        "Short timers run from 0.1 to 9.9 seconds and are entered as two digits.  Enter 10 "
        "for one second.",
        "",
        "Click OK to save your settings.",
    });
}

std::string cwHelp() {
    return lines({
        "CW Message",
        "",
        "The CW identification holds up to 15 characters.  Click CLEAR to erase the message, "
        "then click the letters and numbers in the table to build the new one.",
        "",
        "+ = AR (end of message)",
        "# = SK (end of work)",
        "",
        "Click OK to save the message.",
    });
}

std::string voiceHelp() {
    // The first row ends in a space before its CR LF, and the message table follows the "Message
    // Number" heading.
    std::string text = lines({
        "The DAD-370 controller supports twenty (20) voice messages of up to 15 words each. ",
        "",
        "To edit a message, click on its cell and the editing window opens.  Choose the voice "
        "word table.  Click CLEAR to erase the message, then click letters, words and numbers "
        "to build the message in the word construction box.  Click OK to save the message.",
        "",
        "Message Number",
    });
    // std::size of the table gives 20, so rows 01 to 20 are added.
    text += numbered(kMessageNames, std::size(kMessageNames));
    // Drops the table's final CR LF, so this text alone ends without a line break. The table is
    // never empty, so at least those two characters are there to remove.
    text.resize(text.size() - 2);  // the last row ends the text
    return text;
}

std::string tonesHelp() {
    return lines({
        "Courtesy Tones Programming",
        "",
        "The DAD-370 has eight (8) courtesy tones, chosen with the tabs CT#1 - CT#8.  Each "
        "courtesy tone is made of one, two or three tones, each with its frequency and "
        "length, and a delay between the tones.",
        "",
        "Click Clear, then click the first tone and pick its frequency and length in the tone "
        "programming dialog.  Click OK, then continue with the other tones and the timing "
        "between them.  Program the other courtesy tones the same way.",
        "",
        "Courtesy tones programmed here can be loaded into the controller by a macro call.",
    });
}

std::string eventMacroHelp() {
    std::string text = lines({"Event Macro Programming", ""}) + macroEditing() +
                       macroNumberClicks() + lines({"", "EVENT MACRO ASSIGNMENTS"});
    text += numbered(kEventNames, std::size(kEventNames));
    // Rows 30 to 39 and 50 are fixed text rather than table names, so they come after the numbered
    // 01 to 29 rows.
    text += lines({"30 - 39  Scheduler Event 30-39", "50  Power-Up Event"});
    return text;
}

std::string userMacroHelp() {
    // Builds the heading, the shared editing paragraph, the unique-code and Message-button
    // paragraphs, then the click paragraph.
    return lines({"User Macro Programming", ""}) + macroEditing() +
           lines({
               "Each user macro is given its own unique code.",
               "",
               "The \"Message\" button at the end of the sliding panel enters a line that "
               "explains the macro; the macro review and the printout show it.",
               "",
           }) +
           macroNumberClicks();
}

std::string schedulerHelp() {
    return lines({
        "Scheduler Programming",
        "",
        "Choose the \"Group\" range of scheduler entries.  Scheduler entry n fires event "
        "macro n; entry 30 runs event macro 30.  The check box enables or disables an entry "
        "without erasing it.",
        "",
        "The time is four digits of 24-hour time: \"0730\" is 7:30 AM and \"1930\" is 7:30 "
        "PM.  ** in the hour field fires every hour: **20 fires at twenty minutes past every "
        "hour.",
        "",
        "The weekday, month and day-of-month drop-down boxes each have a choice that skips "
        "them.  The weekday box also offers weekdays only or weekends only.",
    });
}

// Topic 90; TestSerial receives GetHelpText itself and looks this text up from it.
std::string serialTestHelp() {
    return lines({
        "Test DAD-370 Serial Connection",
        "",
        "Every upload or download first tries the serial ports in turn.  On each port it "
        "sends the ASCII character \"U\" and expects ACK; the first port that passes is used.",
        "",
        "For troubleshooting, put the controller into serial mode: enter the control operator "
        "code followed by \"97\", or turn dip switch 8 on while power is applied.  Press \"Find "
        "Active Serial Ports on this Computer\" to list the ports, then \"Ping Test Port\" on "
        "each one.  Pass or fail is shown for each port.",
        "",
        "With an oscilloscope, the RS-232 signal can be seen at each ping on pin 3 of the DB9 "
        "connector that plugs into J4 at the rear of the controller.",
    });
}

}  // namespace

// Topics go up in tens per window, with 75 beside 70 for the two kinds of macro. Any other value,
// negatives included, falls to the default and returns an empty string.
std::string GetHelpText(int topic) {
    switch (topic) {
        case 0:
            return startupTip();
        case 1:
            return setupHelp();
        case 10:
            return zonesHelp();
        case 20:
            return codesHelp();
        case 30:
            return timersHelp();
        case 40:
            return cwHelp();
        case 50:
            return voiceHelp();
        case 60:
            return tonesHelp();
        case 70:
            return eventMacroHelp();
        case 75:
            return userMacroHelp();
        case 80:
            return schedulerHelp();
        case 90:
            return serialTestHelp();
        default:
            return {};
    }
}

// Shows a critical box with only an OK button, naming the error number. The message breaks its
// line with \n alone rather than the CR LF used by the help texts.
void ReportError(platform::MessageBoxes& boxes, int errorNumber) {
    boxes.msgBox("Internal Error Reported. Error number " + std::to_string(errorNumber) +
                     ". \nTry another file or construct a new one by loading defaults.",
                 platform::MsgButtons::OK, platform::MsgIcon::Critical, " DAD-370 Editor");
}

}  // namespace context
