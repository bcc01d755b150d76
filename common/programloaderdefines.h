#pragma once

// Records that cross the program loader's boundary: the device entry handed
// to a load, the progress record it reports, and the program, device and
// step-end kinds. Shared by the loader, the main program and the plug-in.

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

namespace KV {
namespace KCDEFINE {

// Program kind of a program file, from its label.
enum enum_ProgramType : int {
    ProgramType_MCU = 0,
    ProgramType_FPGA_A = 3,
    ProgramType_Other = 7,
    ProgramType_FPGA_B = 11,
    ProgramType_ImageLib = 12,
};

// Device kind of a package.
enum enum_DeviceType : int {
    FirstScaleDevice = 0, // controllers and sending cards
    Scanner = 1,          // receiving cards
};

// How a load step ended; the loader acts only on the step's success flag.
enum en_load_Error_type : int {
    LoadError_None = 0,
    LoadError_FileOpen = 3,
    LoadError_WriteFailed = 4,
    LoadError_ToleratedWrite = 5,
    LoadError_StepDone = 6,
    LoadError_NotLastFile = 7,
    LoadError_StartSpecialPack = 9,
    LoadError_EndSpecialPack = 10,
};

// Program of a read-back; 65535 stands for all programs.
enum en_Read_Dev_Type : int {
    ReadDev_MCU = 0,
    ReadDev_FPGA = 1,
    ReadDev_All = 65535,
};

// One device to load. 0xFF / 0xFF / 0xFFFF address every sending card,
// output port and receiving card on the communication port.
struct load_DeviceBase
{
    quint8 senderIndex = 0xFF;
    quint8 portIndex = 0xFF;
    quint16 scanBoardIndex = 0xFFFF;
    QString commPort;
    int modelId = 0;

    bool operator==(const load_DeviceBase &other) const
    {
        return senderIndex == other.senderIndex && portIndex == other.portIndex
            && scanBoardIndex == other.scanBoardIndex && commPort == other.commPort
            && modelId == other.modelId;
    }
    bool operator!=(const load_DeviceBase &other) const { return !(*this == other); }
};

// One progress record of a load.
struct st_updataProcess
{
    int fileCount = 0;
    int currentFileIndex = 0;
    double percent = 0.0;  // whole numbers, 0 to 100, of the current file
    int processCode = 0;
    int reserved = 0;
    bool isBroadcast = false;
    int deviceIndex = 0;   // position in the device list; the device count when broadcast
};
typedef st_updataProcess ST_DATAPROCESS;

} // namespace KCDEFINE
} // namespace KV

Q_DECLARE_METATYPE(KV::KCDEFINE::load_DeviceBase)
Q_DECLARE_METATYPE(KV::KCDEFINE::st_updataProcess)
Q_DECLARE_METATYPE(KV::KCDEFINE::enum_ProgramType)
Q_DECLARE_METATYPE(KV::KCDEFINE::enum_DeviceType)
Q_DECLARE_METATYPE(KV::KCDEFINE::en_load_Error_type)

namespace KV {
namespace KCDEFINE {

// Registers the records for queued connections and for connections made by
// signature text, under both names of the progress record.
inline void registerProgramLoaderMetaTypes()
{
    qRegisterMetaType<load_DeviceBase>("KV::KCDEFINE::load_DeviceBase");
    qRegisterMetaType<QList<load_DeviceBase>>("QList<KV::KCDEFINE::load_DeviceBase>");
    qRegisterMetaType<st_updataProcess>("KV::KCDEFINE::st_updataProcess");
    qRegisterMetaType<st_updataProcess>("KV::KCDEFINE::ST_DATAPROCESS");
    qRegisterMetaType<st_updataProcess>("ST_DATAPROCESS");
    qRegisterMetaType<enum_ProgramType>("KV::KCDEFINE::enum_ProgramType");
    qRegisterMetaType<enum_DeviceType>("KV::KCDEFINE::enum_DeviceType");
    qRegisterMetaType<en_load_Error_type>("KV::KCDEFINE::en_load_Error_type");
}

} // namespace KCDEFINE
} // namespace KV
