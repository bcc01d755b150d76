#pragma once

#include "hostlink_export.h"
#include "packagebase.h"

#include <QObject>

// Outcome of a finished accessor operation.
enum class EResultType : int {
    ok = 0,
    ackErr = 1,
    commErr = 2,
    packErr = 3,
    parseErr = 4,
    failed = 6,
};

// The result record every accessor reports. The receiver of the report owns it.
class HOSTLINK_EXPORT ResultDataBase : public QObject
{
    Q_OBJECT
public:
    ResultDataBase();
    ResultDataBase(const ResultDataBase &other);
    ResultDataBase &operator=(const ResultDataBase &other);
    ~ResultDataBase() override;

    EResultType resultType() const { return m_resultType; }
    AckResults ackResult() const { return m_ackResult; }
    CommResults commResult() const { return m_commResult; }
    PackageResults packageResult() const { return m_packageResult; }
    bool isWrite() const { return m_isWrite; }
    QObject *remark() const { return m_remark; }

    void setResultType(const EResultType &type) { m_resultType = type; }
    void setIsWrite(bool write) { m_isWrite = write; }
    void setRemark(QObject *remark) { m_remark = remark; }
    // Each of these also turns the type into the matching error when the
    // value is not a success; called in this order the package result wins.
    void setAckResult(const AckResults &ack);
    void setCommResult(const CommResults &comm);
    void setPackageResult(const PackageResults &pack);

    // The three results of a completed request, in the order above.
    void setResultsOf(const PackageBase *request);

private:
    EResultType m_resultType = EResultType::ok;
    AckResults m_ackResult = AckOk;
    CommResults m_commResult = CommResults::pending;
    PackageResults m_packageResult = PackageResults::ok;
    bool m_isWrite = false;
    QObject *m_remark = nullptr;
};

// Result record of the card accessors: one flag per operation tells what the
// result is about.
class HOSTLINK_EXPORT ResultDataOfDevice : public ResultDataBase
{
    Q_OBJECT
public:
    ResultDataOfDevice();
    ~ResultDataOfDevice() override;

    bool edidWritten = false;
    bool sourceTypeWritten = false;
    bool audioControlWritten = false;
    bool hueWritten = false;
    bool saturationWritten = false;
    bool contrastWritten = false;
    bool interceptWritten = false;
    bool deviceInfoRead = false;
    bool edidRead = false;
    bool dviOffsetXWritten = false;
    bool dviOffsetYWritten = false;
    bool globalBrightnessWritten = false;
    bool redBrightnessWritten = false;
    bool greenBrightnessWritten = false;
    bool blueBrightnessWritten = false;
    bool gainWritten = false;
    bool gammaWritten = false;
    bool scannerParametersRead = false;
    bool parametersSaved = false;
    bool scannerParametersSaved = false;
    bool selfTestWritten = false;
    bool scannerMappingWritten = false;
    bool bitModeWritten = false;
    bool zedadUzarWritten = false;
    bool mappingWritten = false;
    bool scannerMappingClosed = false;
    bool scannerMappingOpened = false;
    bool colorTempRedWritten = false;
    bool colorTempVirtualRedWritten = false;
    bool colorTempGreenWritten = false;
    bool colorTempBlueWritten = false;
};

// Names one operation flag of a result record.
using ResultFlag = bool ResultDataOfDevice::*;
