/*
 * Holds the outcome of one operation: an overall type beside the ack, comm and package results
 * behind it. Each of the three detail setters changes the type when its value is an error, and
 * setResultsOf runs them over one request. A success leaves the type alone, so an earlier error
 * stays until another setter replaces it.
 */
#include "resultdata.h"

ResultDataBase::ResultDataBase() = default;

// QObject cannot be copied, so the copy gets a fresh base without parent or connections.
ResultDataBase::ResultDataBase(const ResultDataBase &other)
    : QObject()
{
    *this = other;
}

ResultDataBase &ResultDataBase::operator=(const ResultDataBase &other)
{
    m_resultType = other.m_resultType;
    m_ackResult = other.m_ackResult;
    m_commResult = other.m_commResult;
    m_packageResult = other.m_packageResult;
    m_isWrite = other.m_isWrite;
    m_remark = other.m_remark;
    return *this;
}

ResultDataBase::~ResultDataBase() = default;

void ResultDataBase::setAckResult(const AckResults &ack)
{
    m_ackResult = ack;
    if (ack != AckOk)
        m_resultType = EResultType::ackErr;
}

void ResultDataBase::setCommResult(const CommResults &comm)
{
    m_commResult = comm;
    if (comm != CommResults::ok)
        m_resultType = EResultType::commErr;
}

void ResultDataBase::setPackageResult(const PackageResults &pack)
{
    m_packageResult = pack;
    if (pack != PackageResults::ok)
        m_resultType = EResultType::packErr;
}

void ResultDataBase::setResultsOf(const PackageBase *request)
{
    if (!request)
        return;
    setAckResult(AckResults(request->getAckCode()));
    // A request that is still pending counts as commErr too, because pending is not ok.
    setCommResult(request->getCommResult());
    setPackageResult(request->getPackResult());
}

ResultDataOfDevice::ResultDataOfDevice() = default;
ResultDataOfDevice::~ResultDataOfDevice() = default;
