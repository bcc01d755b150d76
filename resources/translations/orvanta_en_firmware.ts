<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ProgramReadBack</name>
    <message>
        <source>没有写入 %1 的权限。请检查权限或另选位置</source>
        <translation>You have no right to write to %1. Check the permissions or choose another place</translation>
    </message>
    <message>
        <source>%1 所在的位置是只读的。请另选位置</source>
        <translation>The place of %1 is read-only. Choose another place</translation>
    </message>
    <message>
        <source>磁盘空间不足，无法建立文件夹 %1。请腾出空间后再试</source>
        <translation>The disk is full: the folder %1 cannot be made. Free some space and try again</translation>
    </message>
    <message>
        <source>%1 的上级文件夹不存在。请另选位置</source>
        <translation>The folder that should hold %1 does not exist. Choose another place</translation>
    </message>
    <message>
        <source>无法建立文件夹 %1：%2</source>
        <translation>The folder %1 cannot be made: %2</translation>
    </message>
    <message>
        <source>%1 是已有的文件，固件程序要保存在以此为名的文件夹中。请另选一个名称</source>
        <translation>%1 is an existing file; the firmware is saved in a folder of that name. Choose another name</translation>
    </message>
    <message>
        <source>程序数据未能加密写入</source>
        <translation>the program data could not be enciphered and written</translation>
    </message>
    <message>
        <source>程序自带的描述模板 %1 无法读取。请重新安装程序</source>
        <translation>The description template %1 installed with the program cannot be read. Install the program again</translation>
    </message>
</context>
<context>
    <name>ReceiverFirmwareCommands</name>
    <message>
        <source>固件程序共%1个文件，当前回读第%2个，回读进度：%3%</source>
        <translation>Firmware: %1 file(s), reading back file %2, progress: %3%</translation>
    </message>
    <message>
        <source>固件程序共%1个文件，当前升级第%2个，升级进度：%3%</source>
        <translation>Firmware: %1 file(s), upgrading file %2, progress: %3%</translation>
    </message>
    <message>
        <source>未选中要回读固件程序的箱体</source>
        <translation>No cabinet selected to read firmware back from</translation>
    </message>
    <message>
        <source>固件程序回读只支持单个箱体操作</source>
        <translation>Firmware read-back works on one cabinet at a time</translation>
    </message>
    <message>
        <source>当前接收卡不支持固件程序回读</source>
        <translation>This receiving card does not support firmware read-back</translation>
    </message>
    <message>
        <source>保存固件程序</source>
        <translation>Save Firmware</translation>
    </message>
    <message>
        <source>接收卡固件程序回读成功</source>
        <translation>Receiving-card firmware read back</translation>
    </message>
    <message>
        <source>接收卡MCU程序回读失败</source>
        <translation>Reading back the receiving card's MCU program failed</translation>
    </message>
    <message>
        <source>接收卡FPGA程序回读失败</source>
        <translation>Reading back the receiving card's FPGA program failed</translation>
    </message>
    <message>
        <source>接收卡固件程序回读失败</source>
        <translation>Reading back the receiving-card firmware failed</translation>
    </message>
    <message>
        <source>未选中要升级固件程序的箱体</source>
        <translation>No cabinet selected for the firmware upgrade</translation>
    </message>
    <message>
        <source>当前选择路径文件为空或者路径有误</source>
        <translation>The chosen folder is empty or not a firmware package</translation>
    </message>
    <message>
        <source>当前选择程序包不匹配</source>
        <translation>The chosen firmware package does not match the devices</translation>
    </message>
    <message>
        <source>接收卡固件程序更新成功</source>
        <translation>Receiving-card firmware upgraded</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败</source>
        <translation>Receiving-card firmware upgrade failed</translation>
    </message>
    <message>
        <source>未选中要回读固件程序版本信息的箱体</source>
        <translation>No cabinet selected to read firmware versions from</translation>
    </message>
    <message>
        <source>固件程序版本信息回读只支持单个箱体操作</source>
        <translation>Reading firmware versions works on one cabinet at a time</translation>
    </message>
    <message>
        <source>正在回读接收卡固件版本信息，请稍侯...</source>
        <translation>Reading the receiving card's firmware versions, please wait...</translation>
    </message>
    <message>
        <source>固件程序版本信息回读失败</source>
        <translation>Reading firmware versions failed</translation>
    </message>
    <message>
        <source>固件程序版本信息回读成功</source>
        <translation>Firmware versions read</translation>
    </message>
    <message>
        <source>未选中箱体</source>
        <translation>No cabinet selected</translation>
    </message>
    <message>
        <source>当前操作只支持单个箱体</source>
        <translation>This operation works on one cabinet at a time</translation>
    </message>
    <message>
        <source>保存接收卡配置文件</source>
        <translation>Save Receiving-Card Configuration</translation>
    </message>
    <message>
        <source>接收卡配置文件</source>
        <translation>Receiving-card configuration file</translation>
    </message>
    <message>
        <source>切换校正类型成功！</source>
        <translation>Correction type switched!</translation>
    </message>
    <message>
        <source>切换校正类型失败！</source>
        <translation>Switching the correction type failed!</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1第%2行，命令%3的%4“%5”无法识别。未发送任何数据，请检查程序包</source>
        <translation>Updating the receiving card firmware failed: in the package description %1, line %2, the %4 "%5" of command %3 cannot be read. Nothing was sent; check the package</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1第%2行，命令%3的%4“%5”超出%6至%7的范围。未发送任何数据，请检查程序包</source>
        <translation>Updating the receiving card firmware failed: in the package description %1, line %2, the %4 "%5" of command %3 lies outside the range %6 to %7. Nothing was sent; check the package</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1第%2行，文件%3的%4“%5”无法识别。未发送任何数据，请检查程序包</source>
        <translation>Updating the receiving card firmware failed: in the package description %1, line %2, the %4 "%5" of file %3 cannot be read. Nothing was sent; check the package</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1第%2行，%3“%4”无法识别。未发送任何数据，请检查程序包</source>
        <translation>Updating the receiving card firmware failed: in the package description %1, line %2, the %3 "%4" cannot be read. Nothing was sent; check the package</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1第%2行格式有误，无法读取。未发送任何数据，请检查程序包</source>
        <translation>Updating the receiving card firmware failed: the package description %1 is damaged at line %2 and cannot be read. Nothing was sent; check the package</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1无法读取。未发送任何数据，请检查程序包</source>
        <translation>Updating the receiving card firmware failed: the package description %1 cannot be read. Nothing was sent; check the package</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>接收卡固件程序回读失败：%1</source>
        <translation>Reading back the receiving-card firmware failed: %1</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1中的文件名“%2”指向程序包文件夹以外。未发送任何数据，请检查程序包</source>
        <translation>Updating the receiving card firmware failed: the file name "%2" in the package description %1 leads out of the package folder. Nothing was sent; check the package</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包描述%1列出的文件%2不在程序包文件夹中。未发送任何数据，请检查程序包</source>
        <translation>Updating the receiving card firmware failed: the file %2 listed in the package description %1 is not in the package folder. Nothing was sent; check the package</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包中的文件%1不是加密的程序文件，或已损坏。未发送任何数据，请检查程序包</source>
        <translation>Updating the receiving card firmware failed: the file %1 of the package is no protected program file, or it is damaged. Nothing was sent; check the package</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包中的文件%1不含程序数据。未发送任何数据，请检查程序包</source>
        <translation>Updating the receiving card firmware failed: the file %1 of the package holds no program data. Nothing was sent; check the package</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：程序包中的文件%1无法读取。%2未发送任何数据，请检查程序包</source>
        <translation>Updating the receiving card firmware failed: the file %1 of the package cannot be read. %2 Nothing was sent; check the package</translation>
    </message>
    <message>
        <source>接收卡固件程序更新失败：%1 的接收卡未更新，%2 的接收卡已更新，请重新升级未更新的接收卡</source>
        <translation>Receiving-card firmware upgrade failed: the cards on %1 were not upgraded, those on %2 were; upgrade the cards not upgraded again</translation>
    </message>
</context>
</TS>
