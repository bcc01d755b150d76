/*
 * Keeps the brightness lines of one zone in two lists of owned pointers: selecting seams fills the
 * target list, and setting a value carries the targets over into the adjust list. The selection
 * has to exist before ModifyTargetAdjustValue can do anything, while ModifyAllTargetAdjustValue
 * works without one. The cabinet record is a private copy, so later changes to the caller's
 * cabinet arrive only through setCabInf or an assignment. Some changes emit a signal and others
 * are silent, which matters when choosing between similar methods.
 */
#include "adjustrectzone.h"

#include "cabinetinfo.h"

// Carries over the four values only; the object name and parent set by prepareForSerialization
// stay with the original.
SeamAdjustDataInLine *SeamAdjustDataInLine::clone() const
{
    return new SeamAdjustDataInLine(m_type, m_startIndex, m_endIndex, m_adjustValue);
}

AdjustRectZone::AdjustRectZone() : m_cabinet(new CabinetInfo) {}

AdjustRectZone::AdjustRectZone(CabinetInfo *cabinet, const QString &rectNum) : m_cabinet(new CabinetInfo)
{
    // Without a cabinet the zone keeps a default record and a size of 0 x 0.
    if (cabinet) {
        *m_cabinet = *cabinet;
        m_width = int(cabinet->getWidth());
        m_height = int(cabinet->getHeight());
    }
    m_rectNum = rectNum;
}

AdjustRectZone::AdjustRectZone(CabinetInfo *cabinet, int xInCab, int yInCab, int width, int height,
                               const QString &rectNum)
    : m_cabinet(new CabinetInfo), m_xInCab(xInCab), m_yInCab(yInCab), m_width(width), m_height(height),
      m_rectNum(rectNum)
{
    if (cabinet)
        *m_cabinet = *cabinet;
}

AdjustRectZone::~AdjustRectZone()
{
    clearAdjustDataInLineList(true, true);
    delete m_cabinet;
}

AdjustRectZone &AdjustRectZone::operator=(const AdjustRectZone &other)
{
    // Assigning a zone to itself would otherwise delete the lines below before they are copied.
    if (&other == this)
        return *this;
    *m_cabinet = *other.m_cabinet;
    m_xInCab = other.m_xInCab;
    m_yInCab = other.m_yInCab;
    m_width = other.m_width;
    m_height = other.m_height;
    m_rectNum = other.m_rectNum;
    clearAdjustDataInLineList(true, true);
    for (const SeamAdjustDataInLine *line : other.m_adjustList)
        m_adjustList.append(line->clone());
    for (const SeamAdjustDataInLine *line : other.m_targetList)
        m_targetList.append(line->clone());
    return *this;
}

QPoint AdjustRectZone::getZonePosInScreen() const
{
    // A cabinet at (128, 0) with a zone at (64, 32) inside it gives (192, 32).
    return QPoint(m_cabinet->getPositionX() + m_xInCab, m_cabinet->getPositionY() + m_yInCab);
}

void AdjustRectZone::setCabInf(CabinetInfo *cabinet)
{
    // The values are copied into the existing record, so pointers from getCabInfo stay valid. The
    // zone's own width and height are left as they were.
    if (cabinet && cabinet != m_cabinet)
        *m_cabinet = *cabinet;
}

QList<SeamAdjustDataInLine *> AdjustRectZone::getSeamAdjustList(SeamAdjustDataInLine::SeamType type) const
{
    // The list is new but its lines are still the zone's: callers may change them, not delete
    // them.
    QList<SeamAdjustDataInLine *> found;
    for (SeamAdjustDataInLine *line : m_adjustList)
        if (line->getType() == type)
            found.append(line);
    return found;
}

QList<SeamAdjustDataInLine *> AdjustRectZone::getSeamTargetList(SeamAdjustDataInLine::SeamType type) const
{
    QList<SeamAdjustDataInLine *> found;
    for (SeamAdjustDataInLine *line : m_targetList)
        if (line->getType() == type)
            found.append(line);
    return found;
}

namespace {

void replaceLines(QList<SeamAdjustDataInLine *> &list, const QList<SeamAdjustDataInLine *> &lines)
{
    // A line passed in again must survive, since the new list points to the same object.
    for (SeamAdjustDataInLine *line : list)
        if (!lines.contains(line))
            delete line;
    list = lines;
}

bool meets(int aStart, int aEnd, int bStart, int bEnd)
{
    // Both ends are inclusive: 0..5 meets 5..9, but 0..4 and 5..9 are only neighbours and do not
    // meet.
    return aStart <= bEnd && aEnd >= bStart;
}

} // namespace

void AdjustRectZone::setSeamAdjustDataInLineList(const QList<SeamAdjustDataInLine *> &lines)
{
    replaceLines(m_adjustList, lines);
}

void AdjustRectZone::restoreAdjustList(const QList<SeamAdjustDataInLine *> &lines)
{
    replaceLines(m_adjustList, lines);
    emit signal_adjustDataChanged(this);
}

void AdjustRectZone::setTargetSeamAdjustDataInLineList(const QList<SeamAdjustDataInLine *> &lines)
{
    replaceLines(m_targetList, lines);
}

void AdjustRectZone::addAdjustList(const QList<SeamAdjustDataInLine *> &lines)
{
    // Appended as they are, without joining lines that meet; the zone deletes them from now on.
    m_adjustList.append(lines);
}

void AdjustRectZone::addTargetList(const QList<SeamAdjustDataInLine *> &lines)
{
    m_targetList.append(lines);
}

void AdjustRectZone::deleteLines(QList<SeamAdjustDataInLine *> &lines)
{
    // The member list is emptied before the deletion, so it never holds pointers to deleted lines.
    const QList<SeamAdjustDataInLine *> taken = lines;
    lines.clear();
    qDeleteAll(taken);
}

void AdjustRectZone::clearAdjustDataInLineList(bool adjust, bool target)
{
    if (adjust)
        deleteLines(m_adjustList);
    if (target)
        deleteLines(m_targetList);
}

int AdjustRectZone::wholeSeamEnd(SeamAdjustDataInLine::SeamType seam) const
{
    switch (seam) {
    case SeamAdjustDataInLine::LeftBorder:
    // Two corner pixels are left out and counting starts at 0: a height of 16 has side indexes
    // 0..13.
    case SeamAdjustDataInLine::RightBorder: return m_height - 3;
    case SeamAdjustDataInLine::TopBorder:
    case SeamAdjustDataInLine::BottomBorder: return m_width - 3;
    default: return 0;
    }
}

bool AdjustRectZone::setTargetSeam(SeamAdjustDataInLine::SeamType seam)
{
    SeamAdjustDataInLine *line = nullptr;
    for (SeamAdjustDataInLine *t : qAsConst(m_targetList))
        if (t->getType() == seam)
            line = t;
    // An existing line of this type is reused, so selecting a whole seam twice adds no second
    // line.
    const bool isNew = !line;
    if (isNew)
        line = new SeamAdjustDataInLine;
    line->setAdjustValue(1.0f);
    line->setType(seam);
    if (SeamAdjustDataInLine::isSide(seam)) {
        line->setStartIndex(0);
        line->setEndIndex(wholeSeamEnd(seam));
    } else if (seam >= SeamAdjustDataInLine::LeftTopPos && seam <= SeamAdjustDataInLine::RightBottomPos) {
        line->setStartIndex(0);
        line->setEndIndex(0);
    }
    if (isNew)
        m_targetList.append(line);
    emit signal_seamSetTarget(this, seam, line->getStartIndex(), line->getEndIndex());
    return true;
}

bool AdjustRectZone::setTargetSeam(SeamAdjustDataInLine::SeamType seam, int startIndex, int endIndex)
{
    bool widened = false;
    for (SeamAdjustDataInLine *t : qAsConst(m_targetList)) {
        if (t->getType() != seam || !meets(t->getStartIndex(), t->getEndIndex(), startIndex, endIndex))
            continue;
        // A selected 0..5 asked for 4..9 becomes 0..9. Unlike the whole-seam overload, this one
        // emits nothing.
        t->setStartIndex(qMin(t->getStartIndex(), startIndex));
        t->setEndIndex(qMax(t->getEndIndex(), endIndex));
        widened = true;
    }
    if (!widened)
        m_targetList.append(new SeamAdjustDataInLine(seam, startIndex, endIndex, 1.0f));
    return true;
}

bool AdjustRectZone::clearTargetSeam(SeamAdjustDataInLine::SeamType seam)
{
    // Runs backwards so that removing a line does not shift those still to be visited.
    for (int i = m_targetList.size() - 1; i >= 0; --i)
        if (m_targetList.at(i)->getType() == seam)
            delete m_targetList.takeAt(i);
    return true;
}

bool AdjustRectZone::cancelTargetSeam(SeamAdjustDataInLine::SeamType seam)
{
    for (int i = 0; i < m_targetList.size();) {
        SeamAdjustDataInLine *line = m_targetList.at(i);
        if (line->getType() != seam) {
            ++i;
            continue;
        }
        // Taken out before the signal, so slots see the list without it, and deleted only after
        // its values have been read for the signal.
        m_targetList.removeAt(i);
        emit signal_seamCancelTarget(this, line->getType(), line->getStartIndex(), line->getEndIndex());
        delete line;
    }
    return true;
}

bool AdjustRectZone::cancelAllTarget()
{
    deleteLines(m_targetList);
    return true;
}

bool AdjustRectZone::ModifyTargetAdjustValue(float value)
{
    // With nothing selected no adjust line changes, and no signal is sent.
    if (m_targetList.isEmpty())
        return true;
    for (SeamAdjustDataInLine *t : qAsConst(m_targetList)) {
        t->setAdjustValue(value);
        bool met = false;
        for (SeamAdjustDataInLine *a : qAsConst(m_adjustList)) {
            if (a->getType() != t->getType()
                || !meets(t->getStartIndex(), t->getEndIndex(), a->getStartIndex(), a->getEndIndex()))
                continue;
            a->setStartIndex(qMin(a->getStartIndex(), t->getStartIndex()));
            a->setEndIndex(qMax(a->getEndIndex(), t->getEndIndex()));
            a->setAdjustValue(value);
            met = true;
        }
        // A separate object rather than the target itself, because each list deletes its own
        // lines.
        if (!met)
            m_adjustList.append(new SeamAdjustDataInLine(t->getType(), t->getStartIndex(), t->getEndIndex(), value));
    }
    emit signal_adjustDataChanged(this);
    return true;
}

void AdjustRectZone::ModifyAllTargetAdjustValue(float value)
{
    deleteLines(m_adjustList);
    // Relies on the seam types being numbered without gaps from LeftBorder to RightBottomPos. A 16
    // x 16 zone gets four sides 0..13 and four corners 0..0.
    for (int type = SeamAdjustDataInLine::LeftBorder; type <= SeamAdjustDataInLine::RightBottomPos; ++type) {
        const auto seam = SeamAdjustDataInLine::SeamType(type);
        m_adjustList.append(new SeamAdjustDataInLine(seam, 0, wholeSeamEnd(seam), value));
    }
    emit signal_adjustDataChanged(this);
}

bool AdjustRectZone::resetAllAdjust()
{
    deleteLines(m_adjustList);
    return true;
}

bool AdjustRectZone::resetTargetAdjust()
{
    // Touches the selected lines only; the adjust list keeps its values and no signal is sent.
    for (SeamAdjustDataInLine *t : qAsConst(m_targetList))
        t->setAdjustValue(1.0f);
    return true;
}

void AdjustRectZone::prepareForSerialization()
{
    for (SeamAdjustDataInLine *line : qAsConst(m_adjustList)) {
        // Lines added later have neither name nor parent until this runs again. The destructor may
        // still delete lines and cabinet itself, as a deleted QObject leaves its parent's child
        // list.
        line->setObjectName(QStringLiteral("AdjustSeam"));
        line->setParent(this);
    }
    m_cabinet->setParent(this);
}
