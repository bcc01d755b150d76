#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

class CabinetInfo;

// One seam line: a side or corner of a zone, or a stretch of a side, with
// its brightness factor (1.0 leaves the pixels unchanged). Side indexes count
// the pixels between the two corners, 0 next to the top or left corner.
class SeamAdjustDataInLine : public QObject
{
    Q_OBJECT
    Q_PROPERTY(SeamType Type MEMBER m_type)
    Q_PROPERTY(int StartIndex MEMBER m_startIndex)
    Q_PROPERTY(int EndIndex MEMBER m_endIndex)
    Q_PROPERTY(float AdjustValue MEMBER m_adjustValue)

public:
    enum SeamType : qint32 {
        LeftBorder = 0,
        TopBorder = 1,
        RightBorder = 2,
        BottomBorder = 3,
        LeftTopPos = 4,
        RightTopPos = 5,
        LeftBottomPos = 6,
        RightBottomPos = 7,
    };
    Q_ENUM(SeamType)

    SeamAdjustDataInLine() = default;
    SeamAdjustDataInLine(SeamType type, int start, int end, float value)
        : m_type(type), m_startIndex(start), m_endIndex(end), m_adjustValue(value)
    {
    }

    SeamType getType() const { return m_type; }
    void setType(SeamType type) { m_type = type; }
    int getStartIndex() const { return m_startIndex; }
    void setStartIndex(int index) { m_startIndex = index; }
    int getEndIndex() const { return m_endIndex; }
    void setEndIndex(int index) { m_endIndex = index; }
    float getAdjustValue() const { return m_adjustValue; }
    void setAdjustValue(float value) { m_adjustValue = value; }

    // A new line without parent holding the same four values.
    SeamAdjustDataInLine *clone() const;

    static bool isSide(SeamType type) { return type >= LeftBorder && type <= BottomBorder; }

private:
    SeamType m_type = LeftBorder;
    int m_startIndex = 0;
    int m_endIndex = 0;
    float m_adjustValue = 0.0f;
};

// One zone of a cabinet's pixels with its seam lines: the adjust list (the
// values set so far) and the target list (the seams selected now). The zone
// owns both lists' lines and its own copy of the cabinet record.
class AdjustRectZone : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString RectNum MEMBER m_rectNum)
    Q_PROPERTY(int YInCab MEMBER m_yInCab)
    Q_PROPERTY(int XInCab MEMBER m_xInCab)
    Q_PROPERTY(int Width MEMBER m_width)
    Q_PROPERTY(int Height MEMBER m_height)

public:
    AdjustRectZone();
    AdjustRectZone(CabinetInfo *cabinet, const QString &rectNum);
    AdjustRectZone(CabinetInfo *cabinet, int xInCab, int yInCab, int width, int height, const QString &rectNum);
    ~AdjustRectZone() override;

    // Copies the other zone's values and cabinet values; the lines are copied
    // too (new objects), so each line has exactly one owning zone.
    AdjustRectZone &operator=(const AdjustRectZone &other);

    QPoint getZonePosInScreen() const;
    QPoint getZonePosInClient() const { return QPoint(m_xInCab, m_yInCab); }
    QSize getZoneSize() const { return QSize(m_width, m_height); }
    QString getRectNum() const { return m_rectNum; }
    void setRectNum(const QString &num) { m_rectNum = num; }
    CabinetInfo *getCabInfo() const { return m_cabinet; }
    void setCabInf(CabinetInfo *cabinet);
    int getXInCab() const { return m_xInCab; }
    void setXInCab(int x) { m_xInCab = x; }
    int getYInCab() const { return m_yInCab; }
    void setYInCab(int y) { m_yInCab = y; }
    int getWidth() const { return m_width; }
    void setWidth(int width) { m_width = width; }
    int getHeight() const { return m_height; }
    void setHeight(int height) { m_height = height; }

    QList<SeamAdjustDataInLine *> getAllAdjustList() const { return m_adjustList; }
    QList<SeamAdjustDataInLine *> getSeamAdjustDataInLineList() const { return m_adjustList; }
    QList<SeamAdjustDataInLine *> getTargetList() const { return m_targetList; }
    QList<SeamAdjustDataInLine *> getTargetSeamAdjustDataInLineList() const { return m_targetList; }
    QList<SeamAdjustDataInLine *> getSeamAdjustList(SeamAdjustDataInLine::SeamType type) const;
    QList<SeamAdjustDataInLine *> getSeamTargetList(SeamAdjustDataInLine::SeamType type) const;

    // Replace a list; lines that were in it and are not passed again are deleted.
    void setSeamAdjustDataInLineList(const QList<SeamAdjustDataInLine *> &lines);
    void setTargetSeamAdjustDataInLineList(const QList<SeamAdjustDataInLine *> &lines);
    void addAdjustList(const QList<SeamAdjustDataInLine *> &lines);
    void addTargetList(const QList<SeamAdjustDataInLine *> &lines);
    void clearAdjustDataInLineList(bool adjust, bool target);
    // Puts back adjust lines kept earlier (the zone takes them; its present
    // lines not among them are deleted) and tells the views.
    void restoreAdjustList(const QList<SeamAdjustDataInLine *> &lines);

    bool setTargetSeam(SeamAdjustDataInLine::SeamType seam);
    bool setTargetSeam(SeamAdjustDataInLine::SeamType seam, int startIndex, int endIndex);
    bool clearTargetSeam(SeamAdjustDataInLine::SeamType seam);
    bool cancelTargetSeam(SeamAdjustDataInLine::SeamType seam);
    bool cancelAllTarget();

    bool ModifyTargetAdjustValue(float value);
    void ModifyAllTargetAdjustValue(float value);
    bool resetAllAdjust();
    bool resetTargetAdjust();

    // Names the adjust lines "AdjustSeam" and makes the zone their parent and
    // the parent of its cabinet copy, so that a serialiser finds them.
    void prepareForSerialization();

    // L - 3 for a side of length L (the last index between the corners), 0 for a corner.
    int wholeSeamEnd(SeamAdjustDataInLine::SeamType seam) const;

signals:
    void signal_adjustDataChanged(QObject *sender);
    void signal_seamSetTarget(QObject *sender, SeamAdjustDataInLine::SeamType seam, int startIndex, int endIndex);
    void signal_seamCancelTarget(QObject *sender, SeamAdjustDataInLine::SeamType seam, int startIndex,
                                 int endIndex);

private:
    static void deleteLines(QList<SeamAdjustDataInLine *> &lines);

    QList<SeamAdjustDataInLine *> m_adjustList;
    QList<SeamAdjustDataInLine *> m_targetList;
    CabinetInfo *m_cabinet = nullptr;
    int m_xInCab = 0;
    int m_yInCab = 0;
    int m_width = 0;
    int m_height = 0;
    QString m_rectNum;
};

