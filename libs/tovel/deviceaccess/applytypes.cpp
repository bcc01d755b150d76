/*
 * Turns the operation tags and read-back kinds of queued settings into what the user sees and what
 * the queue waits for. One function gives the translated title of a tag, one the translated text
 * for a failed read-back, and one the pause in seconds before a read-back starts. All three are
 * plain switches without state, so they depend on nothing but their argument. An empty string or 0
 * is a regular answer and means that there is nothing to show or to wait for.
 */
#include "applytypes.h"

namespace Tovel {

QString ApplyTr::title(enum_TagApply tag)
{
    // The switch has no default label, so a compiler that warns about unhandled enumerators points
    // here when a tag is added without a title.
    switch (tag) {
    case TagApply_Color: return tr("设置颜色");
    case TagApply_Communication: return tr("设置通讯参数");
    case TagApply_VideoSourceCHA: return tr("切换主通道源");
    case TagApply_VideoSourceCHB: return tr("切换副通道源");
    case TagApply_DisplayControl: return tr("设置显示模式");
    case TagApply_LoadTemplate: return tr("加载模板");
    case TagApply_SaveTemplate: return tr("保存模板");
    case TagApply_DeleteTemplate: return tr("删除模板");
    case TagApply_Threshold: return tr("设置监控阈值");
    case TagApply_FnKey: return tr("设置Fn1按键指向的功能");
    case TagApply_SourceBackup: return tr("设置备份源");
    case TagApply_ADCAdjust: return tr("设置ADC校准");
    case TagApply_VGAAdjust: return tr("设置VGA自动调整");
    case TagApply_DeInterlace: return tr("设置去隔行");
    case TagApply_SmartGrey: return tr("设置智能灰阶");
    case TagApply_3DDenoise: return tr("设置3D降噪");
    case TagApply_3DMode: return tr("设置3D模式");
    case TagApply_3DLeftFirstThenRight: return tr("3D设置");
    case TagApply_ChannelEffect: return tr("设置特效切换");
    case TagApply_HardwareLCDLock: return tr("硬件锁屏");
    case TagApply_ZeroFrameDelay: return tr("设置零帧延迟");
    case TagApply_Mosaic: return tr("设置拼接参数");
    case TagApply_Scaling: return tr("设置主画面参数");
    case TagApply_ScalingOther: return tr("设置主画面参数到其它");
    case TagApply_Pip: return tr("设置副画面参数");
    case TagApply_Splices: return tr("设置排布方式");
    case TagApply_DataBits: return tr("设置位深");
    case TagApply_DviMode: return tr("设置视频源的类型");
    case TagApply_SetInputParas: return tr("设置EDID");
    case TagApply_SwitchInputParas: return tr("切换EDID");
    case TagApply_Volume: return tr("调节音量");
    case TagApply_AudioOpen: return tr("启用或者禁用音频");
    case TagApply_VoiceMode: return tr("设置音频模式");
    case TagApply_Sync: return tr("同步视频源");
    case TagApply_PIPLayout: return tr("设置PIP布局");
    case TagApply_3DOpen: return tr("设置3D");
    // Both self-test tags share one title, so a user cannot tell from it which of the two was
    // applied.
    case TagApply_SelfTest:
    case TagApply_SelfTestOther: return tr("设置自测试画面");
    case TagApply_Refresh: return tr("刷新设备");
    case TagApply_RestoreFactory: return tr("恢复出厂");
    case TagApply_Update: return tr("升级");
    case TagApply_Reconnect: return tr("重连设备");
    case TagApply_Save: return tr("参数固化");
    case TagApply_WindowSwap: return tr("主副画面交换");
    case TagApply_DiskPlayControl: return tr("设置播放操作");
    case TagApply_DiskVolumeState: return tr("设置开关声音操作");
    case TagApply_DiskVolume: return tr("设置U盘播放音量大小");
    case TagApply_DiskPlayRoundMode: return tr("设置循环方式");
    case TagApply_DiskInterface: return tr("设置U盘接口选择");
    case TagApply_Rename: return tr("设备重命名");
    case TagApply_MirrorFlip: return tr("设置镜像翻转");
    case TagApply_OneKeyBackup: return tr("设置一键备份");
    case TagApply_RestoreConfig: return tr("还原系统配置");
    // These two tags have no title: the caller gets an empty string and must be ready for it.
    case TagApply_TovelData:
    case TagApply_None: break;
    }
    return QString();
}

// Kind 1 reads the second picture back, kind 2 the main picture.
QString ApplyTr::rollbackFailure(enum_RollBack kind)
{
    switch (kind) {
    case RollBack_ReadAll: return tr("回读所有参数失败");
    case RollBack_Pip: return tr("回读副画面参数失败");
    case RollBack_Scaling: return tr("回读主画面参数失败");
    default: break;
    }
    return QString();
}

// Full read-backs wait 5 seconds and partial ones 3. RollBack_NoneNext and RollBack_None fall to
// the default and give 0.
int rollbackDelaySeconds(enum_RollBack kind)
{
    switch (kind) {
    case RollBack_ReadAll:
    case RollBack_ReadAllFactory: return 5;
    case RollBack_Pip:
    case RollBack_Scaling:
    case RollBack_EDID: return 3;
    default: break;
    }
    return 0;
}

} // namespace Tovel
