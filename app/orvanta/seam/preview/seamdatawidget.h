#pragma once

#include "seam/data/adjustrectzone.h"

#include <QBasicTimer>
#include <QHash>
#include <QLineF>
#include <QList>
#include <QQueue>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <vector>

class QImage;
class QLabel;
class QMovie;
class SeamDataPreviewer;

// The mark of one seam line: two brackets, each a run along the seam and a
// tick towards the border.
struct SeamLineMark {
    QLineF startRun;
    QLineF endRun;
    QLineF startTick;
    QLineF endTick;
    bool isTarget = false;

    // Equal geometry; the shown or erased state takes no part.
    bool operator==(const SeamLineMark &other) const;
};
uint qHash(const SeamLineMark &mark, uint seed = 0);

// The number of one zone in window coordinates.
struct ZoneNumberInfo {
    QString text;
    QRectF rect;
    bool isShow = false;
};

// The output window of the seam adjustment: a frameless window over the
// screen's cabinets on the video output, showing a test colour with blinking
// marks at the targeted seams, the zone numbers, a key hint and a tip.
class SeamDataWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SeamDataWidget(SeamDataPreviewer *previewer, QWidget *parent = nullptr);
    ~SeamDataWidget() override;

    QSize sizeHint() const override;

    QColor getCurrBgColor(Qt::GlobalColor colour) const;
    void setCurrBgColor(Qt::GlobalColor colour);
    void setBrightnessValue(int value);
    int brightnessValue() const { return m_brightnessValue; }
    void resetSeamDataImage();
    void setSeamPalette(Qt::GlobalColor colour);
    Qt::GlobalColor seamPalette() const { return m_seamPalette; }

    bool calcRectZone(AdjustRectZone *zone, SeamAdjustDataInLine::SeamType seam, int startIndex, int endIndex,
                      bool isTarget);
    bool resetAllSelectedRectZone(QList<AdjustRectZone *> zones);
    bool calcDataLinePosChanged(AdjustRectZone *zone, bool flag);
    bool resetAllSeamData(QList<AdjustRectZone *> zones);
    bool calcAdjustRectZoneNumber(AdjustRectZone *zone, bool isShow);
    bool calcAdjustRectZoneNumberVec(AdjustRectZone *zone, bool isShow);
    void setRectZoneNumber(QList<AdjustRectZone *> zones, bool isShow);
    bool resetAllRectZoneData(QList<AdjustRectZone *> zones);

    void drawSeamDataOnImage();
    void drawDataLinePosChanged(QPainter *painter);
    void drawDataLinePosAdded(QPainter *painter);
    void timerDrawDataLinePos(QPainter *painter);
    void drawRectZoneNumber(QPainter *painter);
    void drawRectZoneNumberVec(QPainter *painter);

    void isMustVisibleLalel(int width, int height);
    void setisVisibleLalel(bool visible);
    bool getIsVisibleLalel() const { return m_bIsVisibleLalel; }
    void updateLanguage();
    void setLabelIsVisible(bool visible);
    void setMovieLabelIsVisible(bool visible);
    void setTipLabelFontColor(const QColor &colour);
    void setTipText(const QString &text);
    void setTipLabelVisiblePos(int width, int height);
    static QString fromColorToStr(const QColor &colour);
    // Lines a tip of the given width takes in the given room.
    static int tipLineCount(int textWidth, int avail);

    // For checks: the picture, the kept lists and the labels.
    const QImage *image() const { return m_pSeamDataImage; }
    const std::vector<SeamLineMark> &targetMarks() const { return m_targetMarks; }
    const std::vector<SeamLineMark> &pendingMarks() const { return m_pendingMarks; }
    const std::vector<ZoneNumberInfo> &zoneNumbers() const { return m_zoneNumbers; }
    QLabel *keyTipLabel() const { return m_pKeyTipLabel; }
    QLabel *tipTextLabel() const { return m_pTipTextLabel; }
    QLabel *movieLabel() const { return m_pMovieLabel; }
    QMovie *movie() const { return m_pMovie; }
    bool isBlinkTimerActive() const { return m_blinkTimer.isActive(); }
    int blinkTimerId() const { return m_blinkTimer.timerId(); }
    bool blinkOn() const { return m_bBlinkOn; }
    // Whether zone numbers are drawn with the 5-pixel font (a split of 5 or more).
    bool smallNumberFont() const;
    // Runs one blink tick as the timer does.
    void blinkTick();
    static QString keyTipText();
    static QString loadingMoviePath();

signals:
    void signal_clearText();

public slots:
    void slot_adjustDataChanged(QObject *sender, AdjustRectZone *rectZone);
    void slot_seamSetTarget(QObject *sender, AdjustRectZone *rectZone, SeamAdjustDataInLine::SeamType seam,
                            int startIndex, int endIndex);
    void slot_seamCancelTarget(QObject *sender, AdjustRectZone *rectZone, SeamAdjustDataInLine::SeamType seam,
                               int startIndex, int endIndex);
    void slot_showAdjustRectZoneNumber(QObject *sender, AdjustRectZone *rectZone, bool isShow);
    void slot_rectZoneRemoved(QObject *sender, AdjustRectZone *rectZone);
    void slot_RectZoneAdded(QObject *sender, QList<AdjustRectZone *> zones);
    void slot_rectZoneRemovedAll(QObject *sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    struct ChangedLine {
        QString zone;
        SeamAdjustDataInLine::SeamType type;
        int start;
        int end;
        float value;
    };

    QPoint windowPos(const AdjustRectZone *zone) const;
    void drawMark(QPainter *painter, const SeamLineMark &mark, const QColor &colour) const;
    void drawZoneNumber(QPainter *painter, const ZoneNumberInfo &info) const;
    void addTargetMark(const SeamLineMark &mark);
    void removeTargetMark(const SeamLineMark &mark);

    SeamDataPreviewer *m_pSeamDataPreviewer = nullptr;
    QImage *m_pSeamDataImage = nullptr;
    std::vector<SeamLineMark> m_targetMarks;
    QHash<SeamLineMark, size_t> m_targetIndex;
    std::vector<SeamLineMark> m_pendingMarks;
    QQueue<ChangedLine> m_pendingChangedLines;
    std::vector<ZoneNumberInfo> m_pendingZoneNumbers;
    std::vector<ZoneNumberInfo> m_zoneNumbers;
    Qt::GlobalColor m_seamPalette = Qt::white;
    int m_brightnessValue = 200;

    QLabel *m_pKeyTipLabel = nullptr;
    QLabel *m_pTipTextLabel = nullptr;
    QLabel *m_pMovieLabel = nullptr;
    QMovie *m_pMovie = nullptr;
    bool m_bCanShowKeyTip = true;
    bool m_bIsVisibleLalel = true;
    QBasicTimer m_blinkTimer;
    bool m_bBlinkOn = true;
    int m_nMovieSize = 36;
    int m_nMovieSpacing = 5;
    // Whether the last tip laid out had room; a tip without room stays
    // hidden rather than shown cut off.
    bool m_tipFits = true;
};
