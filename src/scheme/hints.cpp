// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheme/hints.h"

#include "scheme/diagram.h"

using namespace Qt::StringLiterals;

namespace hints
{

// Turns a block, a wire or a hint code into what the balloon says, where its pointer ends and, for
// two wire groups, an arrowhead marker. A code is looked up in the diagram's table of hint areas,
// whose subject then selects the block or the wire texts. Targets are in panel coordinates, and
// the two pointer functions build one triangle from such a target for two coordinate systems.
// Nothing here keeps state.
BlockHint blockHint(diagram::Block block)
{
    using diagram::Block;
    // Each target is typed in as its box's top-left corner plus (5, 15), so the expander's (55,
    // 195) gives (60, 210). A box moved in diagram::Blocks needs its target moved here too.
    switch (block) {
    case Block::Storage:
        return {
            {30, 30},
            {u"  Запоминающее устройство."_s,
             u"  Предназначено для запоминания уровня отсчета и удержания его значения на своем выходе в течение всего времени кодирования."_s}};
    case Block::Comparator:
        return {
            {190, 30},
            {u"  Компаратор."_s,
             u"  Предназначен для сравнения эталонного сигнала Uэ.с., поступающего от ФЭС, с уровнем отсчета Uо., поступающего с ЗУ."_s,
             u"По результату сравнения компаратор по обратной связи выдает сигнал управления цифровым регистром (ЦР)."_s}};
    case Block::PositiveShaper:
        return {{30, 90}, {u"  Формирователь положительных эталонных сигналов."_s}};
    case Block::NegativeShaper:
        return {{120, 90}, {u"  Формирователь отрицательных эталонных сигналов."_s}};
    case Block::SelectionLogic:
        return {
            {30, 150},
            {u"  Логика выбора ФЭС."_s,
             u"  Предназначена для включения нужного ФЭС в зависимости от полярности отсчета (управляется знаковым разрядом цифрового регистра Р1)."_s}};
    case Block::Expander:
        return {
            {60, 210},
            {u"  Цифровой экспандер."_s,
             u"  Предназначен для реализации неравномерного квантования кодируемого отсчета. Это осуществляется путем преобразования 7-символьного кода Р2...Р8 в 11-символьный код управления ФЭС."_s}};
    case Block::Shaper:
        return {
            {230, 250},
            {u"  Формирующее устройство."_s,
             u"  Предназначено для преобразования параллельного кода в последовательный, то есть для формирования выходной кодовой комбинации."_s}};
    case Block::Register:
        return {
            {30, 350},
            {u"  Цифровой регистр."_s,
             u"  Предназначен для записи и хранения информации, поступающей от компаратора по цепи обратной связи, в соответствии с которой формируются сигналы управления и кодовая комбинация."_s}};
    }
    // Every enumerator returns above, so only a value outside the enumeration gets this empty
    // hint.
    return {};
}

BlockHint wireHint(diagram::Wire wire)
{
    using diagram::Wire;
    switch (wire) {
    case Wire::SignBit:
        return {{40, 330}, {u"  Разряд Р1 - знаковый разряд."_s, u"  Управляет логикой выбора ФЭС."_s}};
    // The register's bits point at the wires just above the register with a notched arrowhead
    // spanning them; P1 has a single wire and no marker.
    case Wire::SegmentBits:
        // The tip is on the middle of the three wires, x = 70, 85 and 100, and the marker reaches
        // 5 pixels past the outer two.
        return {
            {85, 315},
            {u"  Разряды Р2-Р4 - двоичный код сегмента, в который попал отсчет."_s,
             u"  По этим разрядам цифровой экспандер определяет номер сегмента, а значит и величину основного эталонного сигнала Uо.э."_s},
            QPolygon({{85, 315}, {105, 330}, {85, 325}, {65, 330}})};
    case Wire::LevelBits:
        return {
            {145, 315},
            {u"  Разряды Р5-Р8 - двоичный код уровня квантования, которого достиг отсчет внутри сегмента."_s,
             u"  По этим разрядам цифровой экспандер определяет номер уровня квантования, а значит и величину дополнительного эталонного сигнала Uд.э."_s},
            QPolygon({{145, 315}, {175, 330}, {145, 325}, {120, 330}})};
    case Wire::Feedback:
        return {
            {205, 120},
            {u"  Цепь обратной связи."_s,
             u"  По этой цепи компаратор передает в цифровой регистр управляющие сигналы, соответствующие результату сравнения уровня отсчета Uо и эталонного сигнала Uэ.с."_s}};
    }
    return {};
}

// The match is exact and case-sensitive, and the first area wins. "OS" appears twice, but both
// entries have the same subject.
BlockHint blockHint(const QString &code)
{
    for (const diagram::HintArea &area : diagram::HintAreas) {
        if (code == QLatin1String(area.hint)) {
            if (const auto *block = std::get_if<diagram::Block>(&area.subject))
                return blockHint(*block);
            // The variant holds only a Block or a Wire, so std::get cannot throw once get_if has
            // returned null.
            return wireHint(std::get<diagram::Wire>(area.subject));
        }
    }
    return {};
}

QPolygon facePointer(QPoint target)
{
    // Only the tip needs shifting: (30, 30) becomes (280, 52), while the base corners are already
    // window coordinates.
    const QPoint tip = target + diagram::PanelOrigin;
    return QPolygon({{100, 100}, tip, {100, 200}});
}

// Here the base is shifted instead and the target stays. The corner (100, 100) and the base height
// of 100 must match facePointer(), or the two triangles part.
QPolygon overlayPointer(QPoint target)
{
    const QPoint base = QPoint(100, 100) - diagram::PanelOrigin; // (-150, 78)
    return QPolygon({base, target, base + QPoint(0, 100)});
}

} // namespace hints
