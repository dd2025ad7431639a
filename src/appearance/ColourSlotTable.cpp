/*
 * Builds the slot table once, on first use, from helpers for two-slot label rows (background and
 * text), single-slot rows and line rows, then indexes it by every slot each row covers. rowOf,
 * rowAt, targets and defaultText all go through that index, so a slot no row claims gives null, an
 * empty list or an empty text.
 */
#include "appearance/ColourSlotTable.h"

#include <array>

namespace kaede {

namespace {

using Row = ColourSlotTable::Row;
using Property = ColourSlotTable::Property;

// Short aliases keep the menu flags of each row readable.
constexpr int B = ColourSlotTable::Background;
constexpr int T = ColourSlotTable::Text;
constexpr int L = ColourSlotTable::Line;

QString name(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// Worked: "Picture3" gives Picture3_0, Picture3_1 and Picture3_2, one per pane.
QList<QString> copies(const char16_t *text)
{
    const QString base = name(text);
    return {base + QStringLiteral("_0"), base + QStringLiteral("_1"), base + QStringLiteral("_2")};
}

// Two slots: background at slot, text at slot + 1, defaults in that order; by default the menu
// offers background and text items.
Row labelRow(int slot, QList<QString> elements, const QString &background, const QString &text,
             int menu = B | T)
{
    return {slot, std::move(elements), {}, Property::Text, menu, {background, text}};
}

// One slot, background only; the second default stays empty and is never read.
Row singleRow(int slot, const QString &element, const QString &background, int menu = B)
{
    return {slot, {element}, {}, Property::Background, menu, {background, {}}};
}

// Two slots, background then line colour, with background and line items in the menu.
Row lineRow(int slot, const QString &element, const QString &background, const QString &line)
{
    return {slot, {element}, {}, Property::Line, B | L, {background, line}};
}

QList<Row> buildRows()
{
    const QString systemMenuText = QStringLiteral("&H80000007");
    const QString systemWindow = QStringLiteral("&H80000005");
    const QString systemBorder = QStringLiteral("&H8000000B");
    const QString systemFace = QStringLiteral("&H8000000F");
    // The same value as systemWindow, 0x80000005, written in decimal.
    const QString windowDecimal = QStringLiteral("-2147483643");
    const QString black = QStringLiteral("0");
    const QString darkGrey = QStringLiteral("3355443");
    const QString grey = QStringLiteral("&H404040");

    // Rows must not overlap: each row reaches baseSlot + slotCount, and a later row would take
    // over an earlier one's slot in the index.
    QList<Row> rows = {
        labelRow(0, {name(u"動作ラベル_0")}, systemMenuText, systemWindow),
        labelRow(2, {name(u"動作ラベル_1")}, systemMenuText, systemWindow),
        labelRow(4, {name(u"フォルダリストラベル")}, black, systemWindow),
        labelRow(6, {name(u"位置保存ラベル")}, black, systemBorder),
        labelRow(8, {name(u"初期化ボタン")}, black, systemBorder),
        {10,
         {name(u"下地ラベル")},
         {QStringLiteral("Form1")},
         Property::Text,
         B,
         {black, systemBorder}},
        {12,
         {name(u"フレーム下地ラベル")},
         {QStringLiteral("Frame1_0")},
         Property::Text,
         B,
         {black, systemBorder}},
        singleRow(14, QStringLiteral("Frame3_0"), black),
        singleRow(15, QStringLiteral("Frame3_1"), black),
        labelRow(16, {name(u"色フォントラベル")}, darkGrey, systemBorder),
        singleRow(18, name(u"下敷き1"), grey),
        singleRow(19, name(u"下敷き2"), grey),
        lineRow(20, QStringLiteral("Picture4"), grey, QStringLiteral("49")),
        lineRow(22, QStringLiteral("Picture2"), grey, QStringLiteral("65280")),
        {ColourSlotTable::kGroundSlot,
         copies(u"Picture3"),
         {},
         Property::Background,
         ColourSlotTable::NoMenu,
         {black, {}}},
    };
    const char16_t *const playerButtons[] = {u"上へボタン",     u"下へボタン",  u"再生ボタン",
                                             u"一時停止ボタン", u"停止ボタン",  u"前曲ボタン",
                                             u"次曲ボタン",     u"今どこボタン"};
    // Eight buttons take slots 25 to 40, then five labels take 41 to 50, two slots each.
    int slot = 25;
    for (const char16_t *button : playerButtons) {
        rows.append(labelRow(slot, copies(button), black, windowDecimal));
        slot += 2;
    }
    for (const char16_t *label :
         {u"フルパスラベル", u"アドレスボックス", u"ホームラベル", u"追加ラベル", u"書換ラベル"}) {
        rows.append(labelRow(slot, {name(label)}, black, windowDecimal));
        slot += 2;
    }
    rows.append(singleRow(51, QStringLiteral("Frame2"), black));
    // Frame2 took the single slot 51 after the loops ended there, so the checkers start at 52 and
    // run to 77.
    slot = 52;
    for (const char16_t *box :
         {u"リストから起動チェッカ", u"フォルダから起動チェッカ", u"システムトレイから起動チェッカ",
          u"通常再生チェッカ", u"曲リピートチェッカ", u"全曲リピートチェッカ", u"ランダムチェッカ",
          u"起動時レジュームするチェッカ", u"レジ確認チェッカ", u"レジュームしないチェッカ",
          u"ドロップ時演奏開始チェッカ", u"フォルダ名表示チェッカ", u"色設定チェッカ"}) {
        rows.append(labelRow(slot, {name(box)}, darkGrey, windowDecimal));
        slot += 2;
    }
    rows.append(labelRow(78, {QStringLiteral("Label1")}, darkGrey, windowDecimal));
    rows.append(labelRow(80, {name(u"サイズラベル")}, black, windowDecimal));
    rows.append(labelRow(82, {QStringLiteral("List1")}, black, windowDecimal));
    // The arrow label takes only slot 84's background, as Form1 does for slot 10.
    rows.append({84,
                 {QStringLiteral("Frame1_1")},
                 {name(u"矢下ラベル")},
                 Property::Text,
                 B,
                 {black, windowDecimal}});
    // Menu B offers only background items, so slot 87, the text colour, is set only through the
    // file or the defaults.
    rows.append(labelRow(86, {QStringLiteral("Frame1_2")}, black, windowDecimal, B));
    rows.append(labelRow(88, {name(u"フォルダは追加順チェッカ")}, darkGrey, windowDecimal));
    rows.append(labelRow(90, {name(u"タイマーラベル")}, grey, QStringLiteral("&HE0E0E0")));
    rows.append(labelRow(92, {name(u"矢印ラベル_0")}, grey, QStringLiteral("&HFFFFFF")));
    rows.append(labelRow(94, {name(u"矢印ラベル_1")}, grey, QStringLiteral("&HFFFFFF")));
    rows.append(lineRow(96, QStringLiteral("Picture1"), grey, QStringLiteral("65280")));
    // Six tabs at 98, 100 and so on to 108; the last covers slot 109, which ends the table at
    // kSlotCount.
    for (int tab = 0; tab < 6; ++tab)
        rows.append(labelRow(98 + 2 * tab, {name(u"タブボタン_") + QString::number(tab)},
                             systemFace, black));
    return rows;
}

// Row index by slot, for the look-ups of every right click and every apply.
std::array<int, ColourSlotTable::kSlotCount> buildIndex(const QList<Row> &rows)
{
    // Slots no row claims stay -1, which rowOf turns into null.
    std::array<int, ColourSlotTable::kSlotCount> index{};
    index.fill(-1);
    for (int r = 0; r < rows.size(); ++r) {
        for (int i = 0; i < rows[r].slotCount(); ++i)
            index[rows[r].baseSlot + i] = r;
    }
    return index;
}

} // namespace

const QList<ColourSlotTable::Row> &ColourSlotTable::rows()
{
    // A function-local static: built on the first call, the same list afterwards.
    static const QList<Row> table = buildRows();
    return table;
}

const ColourSlotTable::Row *ColourSlotTable::rowOf(int slot)
{
    // Built once from the same table; each look-up is then one array read.
    static const std::array<int, kSlotCount> index = buildIndex(rows());
    if (slot < 0 || slot >= kSlotCount || index[slot] < 0)
        return nullptr;
    return &rows()[index[slot]];
}

const ColourSlotTable::Row *ColourSlotTable::rowAt(int baseSlot)
{
    const Row *row = rowOf(baseSlot);
    // Worked: rowOf(21) finds Picture4's row at base 20, but rowAt(21) is null because 21 is that
    // row's second slot.
    return row && row->baseSlot == baseSlot ? row : nullptr;
}

QList<ColourSlotTable::Target> ColourSlotTable::targets(int slot)
{
    const Row *row = rowOf(slot);
    if (!row)
        return {};
    QList<Target> found;
    // The base slot colours the background of the elements and of alsoBackground; the second slot
    // colours row->second on the elements only. Worked: slot 10 gives its label and Form1 as
    // background, slot 11 the label's text.
    const bool first = slot == row->baseSlot;
    const Property property = first ? Property::Background : row->second;
    for (const QString &element : row->elements)
        found.append({element, property});
    if (first) {
        for (const QString &element : row->alsoBackground)
            found.append({element, Property::Background});
    }
    return found;
}

QString ColourSlotTable::defaultText(int slot)
{
    const Row *row = rowOf(slot);
    // slot - baseSlot is 0 or 1, picking the background default or the second one.
    return row ? row->defaults[slot - row->baseSlot] : QString();
}

} // namespace kaede
