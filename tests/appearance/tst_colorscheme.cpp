// The colour scheme without a window: colour values, the slots and their file, the pop-up menu's
// items, the colour-code dialog's rules, and the two font sizes.
#include "appearance/AppearanceTexts.h"
#include "appearance/ColorScheme.h"
#include "appearance/ColourCodeForm.h"
#include "appearance/ColourSetting.h"
#include "appearance/ColourValue.h"
#include "appearance/FontSizeBar.h"
#include "appearance/ListFontSize.h"
#include "support/FakeServices.h"

#include <QSignalSpy>
#include <QTest>

using namespace kaede;
using Item = ColourSetting::Item;

// QTest data columns need this registration to carry std::optional<qint32>, so a row can expect
// either a parsed value or none.
Q_DECLARE_METATYPE(std::optional<qint32>)

namespace {

// Builds a LineFile from whole lines, so a test can hand ColorScheme::load a file body without
// touching disk.
LineFile fileOf(const QStringList &lines)
{
    LineFile file;
    file.setContent(lines);
    return file;
}

// Returns the lines ColorScheme::toFile would write, so tests compare the saved form rather than
// the in-memory texts.
QStringList lines(const ColorScheme &scheme)
{
    return scheme.toFile().content();
}

} // namespace

class ColorSchemeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ColourValue::parse reads "&H" hex (case-insensitive, optional trailing "&") or decimal,
    // trimmed, into a signed 32-bit value. parseColour additionally demands a usable colour. For
    // example "&H80000005" is 0x80000005, which as qint32 is -2147483648 + 5 = -2147483643.
    void colourTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<qint32>>("value");
        QTest::addColumn<bool>("isColour");
        const auto none = std::optional<qint32>();
        QTest::newRow("hex with &") << "&HFF00&" << std::optional<qint32>(65280) << true;
        QTest::newRow("decimal") << "65280" << std::optional<qint32>(65280) << true;
        QTest::newRow("red") << "&HFF&" << std::optional<qint32>(255) << true;
        QTest::newRow("lower case") << "&hff" << std::optional<qint32>(255) << true;
        QTest::newRow("blanks") << " 255 " << std::optional<qint32>(255) << true;
        QTest::newRow("system as hex")
            << "&H80000005" << std::optional<qint32>(-2147483643) << true;
        QTest::newRow("system as decimal")
            << "-2147483641" << std::optional<qint32>(-2147483641) << true;
        QTest::newRow("white") << "&HFFFFFF" << std::optional<qint32>(0xFFFFFF) << true;
        // Half-way fractions round to the even neighbour, so 12.5 gives 12, not 13.
        QTest::newRow("fraction rounds to even") << "12.5" << std::optional<qint32>(12) << true;
        // 0x1000000 is one past 0xFFFFFF, so it parses as a number but not as a colour.
        QTest::newRow("beyond RGB") << "&H1000000" << std::optional<qint32>(0x1000000) << false;
        QTest::newRow("minus one") << "-1" << std::optional<qint32>(-1) << false;
        // 0x80000019 is -2147483648 + 25; it parses, but index 25 has no desktop colour, so
        // parseColour refuses it, as it does index 31.
        QTest::newRow("no desktop colour 25")
            << "&H80000019" << std::optional<qint32>(-2147483623) << false;
        QTest::newRow("no desktop colour 31")
            << "&H8000001F" << std::optional<qint32>(-2147483617) << false;
        QTest::newRow("word") << "red" << none << false;
        QTest::newRow("empty") << "" << none << false;
        QTest::newRow("bare &H") << "&H" << none << false;
        QTest::newRow("nine hex digits") << "&H123456789" << none << false;
        // 2147483648 is one above the qint32 maximum, so parse itself fails rather than wrapping.
        QTest::newRow("above 32 bits") << "2147483648" << none << false;
        QTest::newRow("below 32 bits") << "-2147483649" << none << false;
        QTest::newRow("exponent") << "1e3" << none << false;
        QTest::newRow("two &") << "&HFF&&" << none << false;
    }

    void colourTexts()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<qint32>, value);
        QFETCH(bool, isColour);
        QCOMPARE(ColourValue::parse(text), value);
        QCOMPARE(ColourValue::parseColour(text).has_value(), isColour);
    }

    // Red is the low byte; desktop colours come from the palette given.
    void colourOfAValue()
    {
        QPalette desktop;
        desktop.setColor(QPalette::Base, QColor(1, 2, 3));
        desktop.setColor(QPalette::Button, QColor(4, 5, 6));
        // The byte order is red, green, blue from low to high: 0x123456 gives R=0x56, G=0x34,
        // B=0x12.
        QCOMPARE(ColourValue::toColor(255, desktop), QColor(255, 0, 0));
        QCOMPARE(ColourValue::toColor(65280, desktop), QColor(0, 255, 0));
        QCOMPARE(ColourValue::toColor(0x123456, desktop), QColor(0x56, 0x34, 0x12));
        // Values with the high bit set look up the given palette: index 5 gives Base and index 15
        // (0x0F) gives Button.
        QCOMPARE(ColourValue::toColor(*ColourValue::parse("&H80000005"), desktop), QColor(1, 2, 3));
        QCOMPARE(ColourValue::toColor(*ColourValue::parse("&H8000000F"), desktop), QColor(4, 5, 6));
        QCOMPARE(ColourValue::fromColor(QColor(0x56, 0x34, 0x12)), 0x123456);
        // The picture-fit background of the browser pane: a dark blue-green.
        QCOMPARE(ColourValue::toColor(1381632, desktop), QColor(0, 21, 21));
    }

    // Deleting the file gives the defaults, written at once: 110 lines, the first the decimal
    // form of &H80000007; slots from 92 on as stored.
    void aMissingFileGivesTheDefaults()
    {
        // The text put in slot 5 before loading must not survive: a failed load replaces every
        // slot with its default.
        ColorScheme scheme;
        scheme.setSlotText(5, QStringLiteral("255"));
        // load returns false for an empty file, yet the scheme still holds defaults.
        QVERIFY(!scheme.load(LineFile()));
        const QStringList written = lines(scheme);
        QCOMPARE(written.size(), 110);
        // -2147483641 is 0x80000007 in decimal. Slots 0 to 91 are written in decimal, while slot
        // 92 keeps its "&H404040" text, the same value slot 18 writes as 4210752.
        QCOMPARE(written.at(0), "-2147483641");
        QCOMPARE(written.at(1), "-2147483643");
        QCOMPARE(written.at(7), "-2147483637");
        QCOMPARE(written.at(16), "3355443");
        QCOMPARE(written.at(18), "4210752");
        QCOMPARE(written.at(92), "&H404040");
        QCOMPARE(written.at(93), "&HFFFFFF");
        QCOMPARE(written.at(98), "&H8000000F");
        QCOMPARE(written.at(109), "0");
        // The written text ends with two CRLF pairs.
        QCOMPARE(scheme.toFile().toText().right(4), "\r\n\r\n");
    }

    void aShortFileGivesTheDefaults()
    {
        // The file is the full default text with slot 3 edited and one line removed, 109 lines in
        // all. load must reject it as a whole, so slot 3 keeps "&H80000005" rather than taking
        // "255".
        QStringList file = ColorScheme::defaultTexts();
        file[3] = QStringLiteral("255");
        file.removeLast();
        ColorScheme scheme;
        QVERIFY(!scheme.load(fileOf(file)));
        QCOMPARE(scheme.text(3), "&H80000005");
    }

    // What was typed stays in the slot; the file holds it as typed from slot 92 on, as the value
    // shown before.
    void aTypedCodeIsWrittenByItsSlot_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("written");
        QTest::newRow("first slot") << 0 << "255";
        QTest::newRow("last decimal slot") << 91 << "255";
        QTest::newRow("first stored slot") << 92 << "&HFF&";
        QTest::newRow("last slot") << 109 << "&HFF&";
    }

    // Each slot keeps "&HFF&" as its text and 255 as its shown value. Below 92 the file gets the
    // decimal "255"; from 92 on it gets the text as typed. A second scheme loading that file must
    // read back 255 either way.
    void aTypedCodeIsWrittenByItsSlot()
    {
        QFETCH(int, slot);
        QFETCH(QString, written);
        ColorScheme scheme;
        scheme.setSlotText(slot, QStringLiteral("&HFF&"));
        QCOMPARE(scheme.text(slot), "&HFF&");
        QCOMPARE(scheme.shownValue(slot), 255);
        QCOMPARE(lines(scheme).at(slot), written);
        ColorScheme again;
        QVERIFY(again.load(scheme.toFile()));
        QCOMPARE(again.shownValue(slot), 255);
    }

    // A damaged line leaves its elements as they are; the slots after it still take their
    // colours, and the file written next holds them all again.
    void aDamagedLineKeepsTheOthers_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("text");
        QTest::newRow("word") << 5 << "abc";
        QTest::newRow("no colour") << 40 << "-1";
        QTest::newRow("stored word") << 95 << "abc";
        QTest::newRow("stored empty") << 100 << "";
    }

    // Each slot i gets 1000 + i, then one slot is spoiled. Rows 40 and 100 use "-1" and "" because
    // neither passes parseColour. The line goes in through setCell, one cell per slot.
    void aDamagedLineKeepsTheOthers()
    {
        QFETCH(int, slot);
        QFETCH(QString, text);
        QStringList file;
        for (int i = 0; i < ColorScheme::kSlotCount; ++i)
            file.append(QString::number(1000 + i));
        file[slot] = text;
        LineFile lineFile;
        for (int i = 0; i < file.size(); ++i)
            lineFile.setCell(i, file[i]);
        ColorScheme scheme;
        const qint32 before = scheme.shownValue(slot);
        QSignalSpy applied(&scheme, &ColorScheme::applied);
        // load still succeeds and emits applied exactly once. The spoiled slot keeps its previous
        // shown value, and the next slot takes 1000 + slot + 1. The damaged slot is then written
        // as the decimal of that earlier value, even from slot 92 on. The last line is 1000 + 109.
        QVERIFY(scheme.load(lineFile));
        QCOMPARE(applied.size(), 1);
        QCOMPARE(scheme.shownValue(slot), before);
        QCOMPARE(scheme.shownValue(slot + 1), 1000 + slot + 1);
        const QStringList written = lines(scheme);
        QCOMPARE(written.size(), 110);
        QCOMPARE(written.at(slot), QString::number(before));
        QCOMPARE(written.at(109), "1109");
    }

    void resetGivesEverySlotItsDefault()
    {
        // Every slot is set to red first, so any slot that reset failed to restore would differ
        // from a fresh scheme's file.
        ColorScheme scheme;
        for (int slot = 0; slot < ColorScheme::kSlotCount; ++slot)
            scheme.setSlotText(slot, QStringLiteral("&HFF&"));
        scheme.resetToDefaults();
        QCOMPARE(lines(scheme), ColorScheme().toFile().content());
        QCOMPARE(scheme.text(10), "0");
    }

    // The items shown follow the Menu column: B, T, L; the ground items never; the strips none.
    void offeredItems_data()
    {
        // A menu is keyed by its base slot. Slot 1 belongs to no element and 110 is past the last
        // slot, so both offer nothing, like the player strip at 24.
        QTest::addColumn<int>("baseSlot");
        QTest::addColumn<QList<Item>>("items");
        const QList<Item> bt = {ColourSetting::BackgroundByChooser, ColourSetting::BackgroundByCode,
                                ColourSetting::TextByChooser, ColourSetting::TextByCode};
        const QList<Item> b = {ColourSetting::BackgroundByChooser, ColourSetting::BackgroundByCode};
        const QList<Item> bl = {ColourSetting::BackgroundByChooser, ColourSetting::BackgroundByCode,
                                ColourSetting::LineByChooser, ColourSetting::LineByCode};
        QTest::newRow("action label") << 0 << bt;
        QTest::newRow("form colour label") << 10 << b;
        QTest::newRow("frame colour label") << 12 << b;
        QTest::newRow("options frame") << 14 << b;
        QTest::newRow("path frame") << 15 << b;
        QTest::newRow("font bar") << 20 << bl;
        QTest::newRow("player strip") << 24 << QList<Item>();
        QTest::newRow("up button") << 25 << bt;
        QTest::newRow("song list") << 82 << bt;
        QTest::newRow("browser frame") << 84 << b;
        QTest::newRow("song list bar") << 96 << bl;
        QTest::newRow("last tab") << 108 << bt;
        QTest::newRow("no element") << 1 << QList<Item>();
        QTest::newRow("outside") << 110 << QList<Item>();
    }

    void offeredItems()
    {
        QFETCH(int, baseSlot);
        QFETCH(QList<Item>, items);
        QCOMPARE(ColourSetting::offeredItems(baseSlot), items);
    }

    void itemsSetTheirSlot()
    {
        // Background items set the base slot, while text and line items set base + 1. Ground items
        // always set slot 24, here even from the song list at 82.
        QCOMPARE(ColourSetting::targetSlot(ColourSetting::BackgroundByCode, 20), 20);
        QCOMPARE(ColourSetting::targetSlot(ColourSetting::TextByChooser, 25), 26);
        QCOMPARE(ColourSetting::targetSlot(ColourSetting::LineByCode, 20), 21);
        QCOMPARE(ColourSetting::targetSlot(ColourSetting::GroundByCode, 82), 24);
        QCOMPARE(ColourSetting::targetSlot(ColourSetting::GroundByChooser, 82), 24);
    }

    void theChooserSetsTheDecimalValueAndKeepsItsCustomColours()
    {
        // Until the chooser returns, custom colour 15 starts black.
        ColorScheme scheme;
        ColourSetting setting(scheme);
        QCOMPARE(setting.customColours().at(15), QColor(Qt::black));
        setting.pick(92);
        ColourSetting::CustomColours customs = setting.customColours();
        customs[3] = QColor(1, 2, 3);
        // Text of the element picked at 92 goes to slot 93. Blue (0,0,255) is written in decimal
        // as 0xFF0000 = 16711680, since blue is the high byte. The custom colours the chooser
        // returned replace the stored set.
        setting.chooserAccepted(ColourSetting::TextByChooser, QColor(0, 0, 255), customs);
        QCOMPARE(scheme.text(93), "16711680");
        QCOMPARE(setting.customColours().at(3), QColor(1, 2, 3));
    }

    // "&HFF&" colours the target red and stays as typed.
    void theCodeDialogTakesATypedCode()
    {
        test::FakeServices fakes;
        ColorScheme scheme;
        // The sample code starts as the slot's current value in decimal: "0" for slot 45.
        ColourCodeForm form(scheme, 45, fakes.services);
        QCOMPARE(form.sampleCode(), "0");
        form.setText(QStringLiteral("&HFF&"));
        QVERIFY(form.confirm());
        QCOMPARE(scheme.text(45), "&HFF&");
        QCOMPARE(scheme.shownValue(45), 255);
        QVERIFY(fakes.prompter.messages.isEmpty());
    }

    void theCodeDialogRefuses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QString>("textAfter");
        // Slot 26 starts at -2147483643. Any non-empty refusal shows one notAColourCode message
        // and puts the slot's text back in the field. An empty field only beeps once and stays
        // empty. In every case the slot is unchanged.
        const QStringList refused = {appearanceTexts::notAColourCode()};
        QTest::newRow("word") << "みどり" << refused << 0 << "-2147483643";
        QTest::newRow("no colour") << "&H1000000" << refused << 0 << "-2147483643";
        QTest::newRow("too large") << "99999999999" << refused << 0 << "-2147483643";
        QTest::newRow("empty") << "" << QStringList() << 1 << "";
    }

    void theCodeDialogRefuses()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        QFETCH(int, beeps);
        QFETCH(QString, textAfter);
        test::FakeServices fakes;
        ColorScheme scheme;
        ColourCodeForm form(scheme, 26, fakes.services);
        form.setText(typed);
        QVERIFY(!form.confirm());
        QCOMPARE(fakes.prompter.messages, messages);
        QCOMPARE(fakes.beeper.count, beeps);
        QCOMPARE(form.text(), textAfter);
        QCOMPARE(scheme.text(26), "-2147483643");
    }

    void theCodeDialogPreviewsCopiesAndPastes()
    {
        test::FakeServices fakes;
        ColorScheme scheme;
        ColourCodeForm form(scheme, 92, fakes.services);
        QCOMPARE(form.sampleCode(), "4210752");
        // setText drops the CR and LF, so the field holds only the code.
        form.setText(QStringLiteral("&HFF00&\r\n"));
        QCOMPARE(form.text(), "&HFF00&");
        // preview changes the sample value (0xFF00 = 65280) but neither the sample code, which
        // stays the slot's decimal 4210752, nor the slot itself.
        form.preview();
        QCOMPARE(form.sampleValue(), 65280);
        QCOMPARE(form.sampleCode(), "4210752");
        form.copy();
        QCOMPARE(fakes.clipboard.content, "&HFF00&");
        fakes.clipboard.content = QStringLiteral("ab\r\nc");
        // Pasting also removes line breaks: "ab\r\nc" becomes "abc".
        form.paste();
        QCOMPARE(form.text(), "abc");
        // Previewing text that is not a colour restores the field to the slot's decimal code,
        // leaves the last sample value, and shows no message.
        form.preview();
        QCOMPARE(form.text(), "4210752");
        QCOMPARE(form.sampleValue(), 65280);
        QVERIFY(fakes.prompter.messages.isEmpty());
        QCOMPARE(scheme.text(92), "&H404040");
    }

    void fontSizeFromTheBar_data()
    {
        // Each 148 units of x adds one size from 9, held between 9 and 20. For example 1627 / 148
        // is about 10.99, giving 9 + 10 = 19; 1628 gives 20; 2055 would give 22 but stays 20.
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("size");
        QTest::newRow("left edge") << 0.0 << 9;
        QTest::newRow("before the first step") << 147.0 << 9;
        QTest::newRow("first step") << 148.0 << 10;
        QTest::newRow("last step but one") << 1627.0 << 19;
        QTest::newRow("last step") << 1628.0 << 20;
        QTest::newRow("right edge") << 2055.0 << 20;
        QTest::newRow("left of the bar") << -30.0 << 9;
    }

    void fontSizeFromTheBar()
    {
        QFETCH(double, x);
        QFETCH(int, size);
        QCOMPARE(FontSizeBar::step(FontSizeBar::kDesignWidth), 148);
        QCOMPARE(FontSizeBar::sizeAt(x, 148), size);
    }

    void theBarLineFollowsThePress()
    {
        // The line ends 100 short of the press at 1420, but a press at 0 gives 0, not a negative
        // end.
        QCOMPARE(FontSizeBar::lineEndAt(1420), 1320.0);
        QCOMPARE(FontSizeBar::lineEndAt(0), 0.0);
    }

    void listFontDialogStartsAtTheListsSize_data()
    {
        // The list's size is rounded and held between 9 and 30, so 11.6 starts at 12, 8 at 9 and
        // 40 at 30. The dialog's upper limit of 30 is above the bar's 20.
        QTest::addColumn<double>("listSize");
        QTest::addColumn<int>("start");
        QTest::newRow("eleven") << 11.0 << 11;
        QTest::newRow("fraction") << 11.6 << 12;
        QTest::newRow("smaller than the bar") << 8.0 << 9;
        QTest::newRow("larger than the bar") << 40.0 << 30;
    }

    void listFontDialogStartsAtTheListsSize()
    {
        QFETCH(double, listSize);
        QFETCH(int, start);
        QCOMPARE(ListFontSize::startValue(listSize), start);
    }
};

// Runs under a core application with no GUI, which is enough for palettes, colours and signal
// spies.
QTEST_GUILESS_MAIN(ColorSchemeTest)
#include "tst_colorscheme.moc"
