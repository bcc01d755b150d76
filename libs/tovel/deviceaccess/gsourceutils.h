#pragma once

#include "applytypes.h"

#include "resultdata.h"

namespace Tovel {

// Conversions between the plug-in's source values and the controller's
// one-byte input-select and source-backup codes.
class GSourceUtils
{
public:
    static unsigned char GetVideoSourceChangeData(int source);
    static int GetCurrentSourceType(unsigned char code);
    static unsigned char GetVideoSourceChangeDatahotback(int source);
    static int GetCurrentSourceTypehotback(unsigned char code);
    static int GetVideoSelctedData(int source);
    static int GetSelectedSouurce(unsigned char value);
};

// Result record the protocol driver fills for one request.
class ResultDataOfDeviceSender : public ResultDataBase
{
    Q_OBJECT
public:
    ResultDataOfDeviceSender() = default;
    bool m_bDviOffsetXDone = false;
    bool m_bDviOffsetYDone = false;
    enum_TagApply m_eTagApply = TagApply_None;
};

} // namespace Tovel
