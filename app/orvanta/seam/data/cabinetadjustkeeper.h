#pragma once

#include <functional>

#include <QList>
#include <QMap>
#include <QObject>
#include <QRect>
#include <QString>

class CabinetInfo;

// One rectangle of cabinet pixels with its brightness factor. The stored
// rectangle keeps the area the rectangle was made with, also when X and
// Width are widened while requests are prepared.
class AdjustRectInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float AdjustValue MEMBER m_adjustValue)
    Q_PROPERTY(int Y MEMBER m_y)
    Q_PROPERTY(int X MEMBER m_x)
    Q_PROPERTY(int Width MEMBER m_width)
    Q_PROPERTY(int Height MEMBER m_height)
    Q_PROPERTY(bool IsUsed MEMBER m_isUsed)
    Q_PROPERTY(QString SeamInfoStr MEMBER m_seamInfoStr)
    Q_PROPERTY(bool IsReCalCul MEMBER m_isReCalCul)

public:
    AdjustRectInfo();
    // The area left, top, right, bottom (inclusive) with a factor.
    AdjustRectInfo(const QRect &area, float value);
    AdjustRectInfo(const AdjustRectInfo &other);
    AdjustRectInfo &operator=(const AdjustRectInfo &other);

    int getX() const { return m_x; }
    void setX(int x) { m_x = x; }
    int getY() const { return m_y; }
    void setY(int y) { m_y = y; }
    int getWidth() const { return m_width; }
    void setWidth(int width) { m_width = width; }
    int getHeight() const { return m_height; }
    void setHeight(int height) { m_height = height; }
    float getAdjustValue() const { return m_adjustValue; }
    void setAdjustValue(float value) { m_adjustValue = value; }
    bool getIsUsed() const { return m_isUsed; }
    void setIsUsed(bool used) { m_isUsed = used; }
    QString getSeamInfoStr() const { return m_seamInfoStr; }
    void setSeamInfoStr(const QString &key) { m_seamInfoStr = key; }
    bool getIsReCalCul() const { return m_isReCalCul; }
    void setIsReCalCul(bool done) { m_isReCalCul = done; }

    QRect getRect() const { return m_rect; }
    // Sets both forms from one area.
    void setArea(const QRect &area);

private:
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
    QRect m_rect{QPoint(0, 0), QPoint(-1, -1)};
    float m_adjustValue = 1.0f;
    bool m_isUsed = false;
    QString m_seamInfoStr;
    bool m_isReCalCul = false;
};

// The rectangles of one cabinet. The keeper owns its rectangles and its copy
// of the cabinet record; rectangles merged in from another keeper are copied,
// so each rectangle has one owner.
class CabinetAdjustKeeper : public QObject
{
    Q_OBJECT
public:
    CabinetAdjustKeeper();
    CabinetAdjustKeeper(CabinetInfo *cabinet, QObject *parent);
    CabinetAdjustKeeper(const CabinetAdjustKeeper &other);
    ~CabinetAdjustKeeper() override;
    CabinetAdjustKeeper &operator=(const CabinetAdjustKeeper &other);
    CabinetAdjustKeeper &operator+=(const CabinetAdjustKeeper &other);

    CabinetInfo *getCabinetInf() const { return m_cabinet; }
    void setCabInf(CabinetInfo *cabinet);
    QList<AdjustRectInfo *> getAdjustRectInfoList() const { return m_rects; }
    void addAdjustReionList(const QList<AdjustRectInfo *> &rects);
    bool getIsSendFinish() const { return m_sendFinished; }
    void setIsSendFinish(bool finished) { m_sendFinished = finished; }

    // Merges by multiplication. Returns true when the keeper took rect itself
    // (it owns it then); false when an equal rectangle took its factor and
    // rect stays with the caller.
    bool addAdjustRegion(AdjustRectInfo *rect);
    // Merges by splitting against the first equal or overlapping rectangle;
    // the same ownership rule as addAdjustRegion.
    bool splitAdjustRegion(AdjustRectInfo *rect);
    void addCabinetAdjustKeeperBySplit(const CabinetAdjustKeeper &other);
    // A write to the cards sets the gain of the area it names: the area
    // takes rect's factor, and what this keeper held there before is cut
    // away (the rest of an overlapped rectangle keeps its own factor).
    void setAdjustRegion(const AdjustRectInfo &rect);
    void setAdjustRegions(const CabinetAdjustKeeper &other);

    QRect intersectRect(const QRect &a, const QRect &b) const;
    QList<QRect> splitRectByRect(const QRect &outer, const QRect &inner) const;

    void prepareForSerialization();

private:
    void clearRects();

    CabinetInfo *m_cabinet = nullptr;
    QList<AdjustRectInfo *> m_rects;
    bool m_sendFinished = false;
};

// "<port name>-<device index>-<port index>-<connect index>", indexes signed
// 8-bit except the connect index.
QString seamCabinetKey(const CabinetInfo &cabinet);

// The rectangles sent to the cards, one keeper per cabinet key. The store
// refers to the keepers and never deletes them.
class SeamAdjustDataSentModel : public QObject
{
    Q_OBJECT
public:
    explicit SeamAdjustDataSentModel(const QList<CabinetAdjustKeeper *> &keepers = {}, QObject *parent = nullptr);
    ~SeamAdjustDataSentModel() override;

    void addCabinetAdjustInfo(CabinetAdjustKeeper *keeper);
    static QString getCabinetKey(CabinetInfo &cabinet) { return seamCabinetKey(cabinet); }
    QList<CabinetAdjustKeeper *> getCabinetAdjustList() const { return m_keepers.values(); }
    // What the cards took from a write: keeper's areas with its factors,
    // over what the store held there (a copy of keeper, owned by the store,
    // for a cabinet new to it).
    void writeCabinetAdjustInfo(const CabinetAdjustKeeper &keeper);
    // Cabinets whose cards were erased hold no seam any more.
    void forgetCabinets(const std::function<bool(const CabinetInfo &)> &erased);

private:
    QMap<QString, CabinetAdjustKeeper *> m_keepers;
};

using SeamKeeperMap = QMap<QString, CabinetAdjustKeeper *>;

// The rectangles recorded as held by the cards, one keeper per cabinet key;
// new rectangles are combined with copies of these before they are sent.
class SeamAdjustHWDataSaveModel : public QObject
{
    Q_OBJECT
public:
    explicit SeamAdjustHWDataSaveModel(const QList<CabinetAdjustKeeper *> &keepers = {}, QObject *parent = nullptr);
    ~SeamAdjustHWDataSaveModel() override;

    void addCabinetAdjustInfo(CabinetAdjustKeeper *keeper);
    static QString getCabinetKey(CabinetInfo &cabinet) { return seamCabinetKey(cabinet); }
    QList<CabinetAdjustKeeper *> getCabinetAdjustList() const { return m_keepers.values(); }
    void clearCabinetAdjustList() { m_keepers.clear(); }

    // What is to be sent for cur: new copies of the saved keepers of the
    // cabinets in cur (the caller's to free) split-merged with cur's
    // rectangles, and cur's own keepers for the other cabinets.
    SeamKeeperMap tempCombineCurAdjustDataForSend(const QList<CabinetAdjustKeeper *> &cur) const;
    // The same, except that cur's areas set their factors over the saved
    // ones (setAdjustRegions): a write replaces the gain the cards held.
    SeamKeeperMap combineCurAdjustDataForWrite(const QList<CabinetAdjustKeeper *> &cur) const;
    void writeCabinetAdjustInfo(const CabinetAdjustKeeper &keeper);
    void forgetCabinets(const std::function<bool(const CabinetInfo &)> &erased);

private:
    QMap<QString, CabinetAdjustKeeper *> m_keepers;
};
