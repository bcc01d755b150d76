/*
 * Gives names to the integers that stand for display, input, audio, playback and restore settings.
 * The numbers are fixed and often not consecutive, so changing one changes what is stored and
 * sent. Each value lies between 0 and 255 and so fits one byte. The enums are unscoped with int
 * beneath, so a value turns into int by itself, while the way back needs a cast.
 */
#pragma once

// Value sets the parameter groups store as int and the driver writes and
// reads unchanged as register bytes.
namespace Tovel {

enum enumDisplayControl : int { DisplayControl_Normal = 0, DisplayControl_Black = 1, DisplayControl_Freeze = 2,
                                DisplayControl_TestPattern = 3, DisplayControl_None = 255 };
enum enumChannelEffect : int { ChannelEffect_Off = 0, ChannelEffect_Cut = 1, ChannelEffect_Fade = 2,
                               ChannelEffect_Popup = 3, ChannelEffect_CenterMin = 4, ChannelEffect_CenterMax = 5,
                               ChannelEffect_LeftMin = 6, ChannelEffect_LeftMax = 7, ChannelEffect_None = 255 };
// Neither value is zero, so this cannot be tested as true or false; a zero matches neither name.
enum enum3DLeftFirstThenRight : int { LeftFirstThenRight_Off = 32, LeftFirstThenRight_On = 50 };
enum enum3DMode : int { Mode3D_Off = 0, Mode3D_8 = 8, Mode3D_24 = 24 };
enum enum3DDenoise : int { Denoise_Off = 0, Denoise_Low = 1, Denoise_Middle = 2, Denoise_High = 3,
                           Denoise_Auto = 4, Denoise_Max = 5, Denoise_None = 255 };
// On is 0x78, which is 120, not 1.
enum enumZeroDelay : int { ZeroDelay_Off = 0, ZeroDelay_On = 0x78 };
// What a restore writes: everything, the receiving-card records only, or the
// sending card's header and stream only.
enum enumRestoreMode : int {
    // RestoreMode_All below is a second name for this zero, so a switch cannot have a case for
    // both.
    RestoreSystem = 0,
    RestoreReceivingCard = 1,
    RestoreSendingCard = 2,
    RestoreMode_All = RestoreSystem,
};
enum enumAudioSource : int { AudioSource_HDMI = 0, AudioSource_Line = 1, AudioSource_None = 255 };
// Only zero has a name. The fixed int base lets other numbers, such as the 0 to 3 of the Fn key
// dialog, be cast to this type and back unchanged.
enum enumFnState : int { FnState_None = 0 };
enum enumuDiskPlayMode : int { UDiskPlayMode_Single = 0, UDiskPlayMode_All = 1 };
enum enumuDiskPlayOper : int { UDiskPlay_Play = 0, UDiskPlay_Pause = 1, UDiskPlay_Stop = 2, UDiskPlay_Next = 3,
                               UDiskPlay_Previous = 4 };
enum enum_ComPrior : int { ComPrior_Net = 0, ComPrior_Usb = 1, ComPrior_None = 255 };
enum enumExactPattern : int { ExactPattern_Pure = 0, ExactPattern_Gradient = 1, ExactPattern_Grid = 2,
                              ExactPattern_Other = 3 };
enum enumPatternType_Color : int { PatternType_First = 0 };
enum enumPatternType_ColorTROther : int { PatternTypeTROther_None = 255 };
enum enumSpliceType : int { Splice_None = 0, Splice_Link = 168 };
// The numbers are not the bit depths: 10 bit is kept as 90, so a depth has to be mapped by name.
enum enumDataBit : int { DataBit_8 = 5, DataBit_10 = 90, DataBit_12 = 120 };
enum enumMosaicMode : int { MosaicMode_Off = 0, MosaicMode_1 = 1, MosaicMode_2 = 2, MosaicMode_3 = 3 };
enum enumScalingMode : int { ScalingMode_Full = 0, ScalingMode_Custom = 1, ScalingMode_Point = 2,
                             ScalingMode_Ratio = 3, ScalingMode_None = 255 };
enum PIPLayout : int { PIPLayout_Off = 0, PIPLayout_1 = 1, PIPLayout_2 = 2, PIPLayout_3 = 3 };
enum enum_OPTStatus : int { OPTStatus_Off = 0, OPTStatus_On = 1 };

// Plain source value meaning "no source".
constexpr int VideoSourceNone = 255;

} // namespace Tovel
