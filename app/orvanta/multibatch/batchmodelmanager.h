/*
 * Declares the model that holds the batches and settings of an adjustment session, and the
 * lamp-panel record looked up per cabinet. The properties carry the settings as plain numbers and
 * text, so that they can be stored and read back by name. Batches are addressed by UUID, either as
 * QUuid or as its text, which is the map key. The model owns its batches until takeBatchList hands
 * them over.
 */
#pragma once

#include "multibatchdata.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QUuid>

class CabinetInfo;

extern const QString ObjName_BatchModelManager;
extern const QString ObjName_BatchList;

// These numbers are the values of the OpreType property, so changing one changes the meaning of
// stored sessions; a new entry must also be added to isOpreType.
enum BatchAdjust_OpreType {
    OpreType_Manual = 0,
    OpreType_CS2000 = 1,
    OpreType_CS100A = 2,
    OpreType_Colorimeter = 3,
    OpreType_FromFile = 1000
};

// Receiving-card info of one cabinet: its lamp-panel size.
class ScannerBoardInfo : public QObject
{
    Q_OBJECT
public:
    ScannerBoardInfo() = default;
    ScannerBoardInfo(const ScannerBoardInfo &other);
    ScannerBoardInfo &operator=(const ScannerBoardInfo &other);

    CabinetInfo *cabinetInfo() const { return m_cabinet; }
    void setCabinetInfo(CabinetInfo *cabinet) { m_cabinet = cabinet; }
    int lampWidth() const { return m_lampWidth; }
    void setLampWidth(int w) { m_lampWidth = w; }
    int lampHeight() const { return m_lampHeight; }
    void setLampHeight(int h) { m_lampHeight = h; }

private:
    // Not owned: this class never deletes it, and the address serves as the identity in
    // getScannerBoardInfo.
    CabinetInfo *m_cabinet = nullptr;
    int m_lampWidth = 16;
    int m_lampHeight = 16;
};

// The batch model of the multi-batch adjustment. instance() gives the
// process-wide one; other instances are independent, so that a file can be
// read into a second model before it replaces the session.
class BatchModelManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int OpreType READ getOpreTypeIntType WRITE setOpreTypeIntType)
    Q_PROPERTY(QString SelectedBatch READ getSelectedBatchString WRITE setSelectedBatchString)
    Q_PROPERTY(double ColorMiterPrecision READ getColorMiterPrecision WRITE setColorMiterPrecision)
    Q_PROPERTY(bool IsAdjustNomal READ getIsAdjustNomal WRITE setIsAdjustNomal)
public:
    BatchModelManager();
    ~BatchModelManager() override;

    static BatchModelManager *instance();

    BatchAdjust_OpreType getOpreType() const { return m_opreType; }
    void setOpreType(const BatchAdjust_OpreType &type) { m_opreType = type; }
    int getOpreTypeIntType() const { return int(m_opreType); }
    // A number that names no operation type (from a session file) is not
    // taken; the model remembers that it was offered one.
    void setOpreTypeIntType(int type);
    static bool isOpreType(int type);
    // Once set, the flag stays for the life of the model, even when a valid number follows.
    bool opreTypeRefused() const { return m_bOpreTypeRefused; }

    QUuid getSelectedBatch() const { return m_selectedBatch; }
    // The UUID is not checked against the batches, and removing a batch does not reset it, so
    // looking up the selection can give null.
    void setSelectedBatch(const QUuid &uuid) { m_selectedBatch = uuid; }
    QString getSelectedBatchString() const { return m_selectedBatch.toString(); }
    // Text that is no valid UUID becomes the null QUuid.
    void setSelectedBatchString(const QString &text) { m_selectedBatch = QUuid(text); }

    void addSingleBatchData(const QUuid &uuid);
    void removeSingleBatchData(const QString &uuidText);
    SingleBatchData *getSingleBatchData(const QUuid &uuid) const;
    SingleBatchData *getSingleBatchDataToStr(const QString &uuidText) const;
    bool renameSelectedBatch(const QUuid &uuid, const QString &name);
    void addAreaInfo(const QUuid &uuid, ScanBoardSelectedAreaInfo *area);
    QList<QString> getBatchKeys() const { return m_batches.keys(); }
    // The map is a copy, but its pointers are still the model's batches and die with them.
    QMap<QString, SingleBatchData *> getBatchList() const { return m_batches; }
    void setBatchList(QList<SingleBatchData *> &list);
    void clearBatchDataList();
    // Hands every batch over to the caller and empties the model.
    QList<SingleBatchData *> takeBatchList();
    static QUuid createSingalBatchUuid() { return QUuid::createUuid(); }
    void prepareForSerilization();
    void setBatchListObjectName(const QString &name);

    bool getIsAdjustNomal() const { return m_isAdjustNomal; }
    void setIsAdjustNomal(bool on);
    bool getIsStartAdjust() const { return m_isStartAdjust; }
    void setIsStartAdjust(bool on) { m_isStartAdjust = on; }
    double getColorMiterPrecision() const { return m_colorMiterPrecision; }
    void setColorMiterPrecision(double precision);

    // Copies the map, not the infos; they must outlive their use through getScannerBoardInfo.
    void setMapScannerBoardInfo(const QMap<QString, QList<ScannerBoardInfo *>> &map) { m_scannerBoards = map; }
    ScannerBoardInfo *getScannerBoardInfo(const CabinetInfo *cabinet) const;

private:
    static BatchModelManager *m_batchManager;

    BatchAdjust_OpreType m_opreType = OpreType_Manual;
    // Set by setOpreTypeIntType only; the typed setter setOpreType does no check.
    bool m_bOpreTypeRefused = false;
    QUuid m_selectedBatch;
    double m_colorMiterPrecision = 0.003;
    bool m_isAdjustNomal = true;
    bool m_isStartAdjust = false;
    // Keyed by UUID text; the model deletes the values.
    QMap<QString, SingleBatchData *> m_batches;
    // Keyed by screen name, with the infos of that screen's cabinets as the value.
    QMap<QString, QList<ScannerBoardInfo *>> m_scannerBoards;
};
