<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Application</name>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>程序无法启动：%1</source>
        <translation>The program cannot start: %1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AdvancedSetup</name>
    <message>
        <source>高级设置</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>字形</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>行起始数</source>
        <translation>First row</translation>
    </message>
    <message>
        <source>列起始数</source>
        <translation>First column</translation>
    </message>
    <message>
        <source>模块线宽</source>
        <translation>Module line width</translation>
    </message>
    <message>
        <source>扫描版线宽</source>
        <translation>Scan line width</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>加粗</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
</context>
<context>
    <name>ColorButtons</name>
    <message>
        <source>红</source>
        <translation>R</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>G</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>B</translation>
    </message>
    <message>
        <source>白</source>
        <translation>W</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>青</source>
        <translation>C</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>M</translation>
    </message>
</context>
<context>
    <name>CommonHelper</name>
    <message>
        <source>红</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>青</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>Magenta</translation>
    </message>
</context>
<context>
    <name>DrawContainer</name>
    <message>
        <source>红</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>青</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source> 隐藏</source>
        <translation> Hide</translation>
    </message>
    <message>
        <source>[Home]:显示/隐藏窗口右下角处提示
[End]:显示/隐藏窗口中心处提示
[PageUp]:功能向上切换
[PageDown]:功能向下切换
[Shift+↑↓←→]:窗口大小
[Shift+F/双击]:全屏/取消全屏
[Ctrl+↑↓←→]:窗口位置
[↑↓←→]:灰度调节
[Enter/Backspace]:自动增加/减少灰度
[Shift+H]:显示/隐藏窗口
</source>
        <translation>[Home]:Show/hide the hints at the bottom right
[End]:Show/hide the hints in the centre
[PageUp]:Previous pattern
[PageDown]:Next pattern
[Shift+↑↓←→]:Window size
[Shift+F/Double click]:Full screen on/off
[Ctrl+↑↓←→]:Window position
[↑↓←→]:Grey level
[Enter/Backspace]:Grey level up/down automatically
[Shift+H]:Show/hide the window
</translation>
    </message>
    <message>
        <source>窗口信息：</source>
        <translation>Window:</translation>
    </message>
</context>
<context>
    <name>DrawCtrlForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Hide</translation>
    </message>
</context>
<context>
    <name>GradualChangeCtrlWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>32级</source>
        <translation>32 levels</translation>
    </message>
    <message>
        <source>64级</source>
        <translation>64 levels</translation>
    </message>
    <message>
        <source>128级</source>
        <translation>128 levels</translation>
    </message>
    <message>
        <source>256级</source>
        <translation>256 levels</translation>
    </message>
</context>
<context>
    <name>KivoTool</name>
    <message>
        <source>从右到左</source>
        <translation>Right to left</translation>
    </message>
    <message>
        <source>从左到右</source>
        <translation>Left to right</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>定位</source>
        <translation>Locate</translation>
    </message>
    <message>
        <source>模块行数</source>
        <translation>Module rows</translation>
    </message>
    <message>
        <source>模块高度</source>
        <translation>Module height</translation>
    </message>
    <message>
        <source>模块列数</source>
        <translation>Module columns</translation>
    </message>
    <message>
        <source>模块宽度</source>
        <translation>Module width</translation>
    </message>
    <message>
        <source>纯色背景</source>
        <translation>Plain colour</translation>
    </message>
    <message>
        <source>背景图</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>扫描板颜色</source>
        <translation>Scan board</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>模块线颜色</source>
        <translation>Module lines</translation>
    </message>
    <message>
        <source>选择背景图</source>
        <translation>Choose a background picture</translation>
    </message>
    <message>
        <source>图片文件 (*.jpg *.png *.bmp)</source>
        <translation>Pictures (*.jpg *.png *.bmp)</translation>
    </message>
    <message>
        <source>所选文件不是可显示的图片（或超过一亿像素），背景图未改变。请选择 JPG、PNG 或 BMP 图片。</source>
        <translation>The chosen file is not a picture that can be shown (or has more than 100 million pixels); the background picture is unchanged. Please choose a JPG, PNG or BMP picture.</translation>
    </message>
    <message>
        <source>背景图已用于本次测试，但未能保存，下次启动时不会再显示它。
%1</source>
        <translation>The background picture is used for this test, but it could not be kept: it will not be shown at the next start.
%1</translation>
    </message>
    <message>
        <source>所选文件未能读取，背景图未改变，请选择其他图片。
%1</source>
        <translation>The chosen file could not be read; the background picture is unchanged. Please choose another picture.
%1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>窗口</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>纯色</source>
        <translation>Pure</translation>
    </message>
    <message>
        <source>渐变</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>定位</source>
        <translation>Locate</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>显示屏测试工具-Brellin</source>
        <translation>Screen test tool - Brellin</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>设置无法保存：%1
下次启动时将使用上次保存的设置。</source>
        <translation>The settings could not be saved: %1
The next start uses the settings saved before.</translation>
    </message>
    <message>
        <source>设置无法读取：%1
本次使用默认设置，结束时不保存更改，该文件保持原样。
修复或移走该文件后重新启动，设置才会保存。</source>
        <translation>The settings could not be read: %1
This run uses the default settings and saves no changes when it ends; the file is left as it is.
Repair the file or move it away and start again to have the settings saved.</translation>
    </message>
    <message>
        <source>设置文件 %1 有损坏的内容：能读出的设置已使用，其余为默认值。
结束时将保存为新的设置文件。</source>
        <translation>The settings file %1 holds damaged content: the settings that could be read are used, the others are the defaults.
A new settings file is saved when the tool ends.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MixSetting</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>网格设置</source>
        <translation>Grid settings</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>线条宽度</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>线条间距</source>
        <translation>Line gap</translation>
    </message>
    <message>
        <source>混测设置</source>
        <translation>Mixed test</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>White</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>青色</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>左斜</source>
        <translation>Slant L</translation>
    </message>
    <message>
        <source>右斜</source>
        <translation>Slant R</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>All</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>None</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>混测设置：请至少选中一项！</source>
        <translation>Mixed test: choose at least one item!</translation>
    </message>
</context>
<context>
    <name>OrvAboutWidget</name>
    <message>
        <source>Orvanta——LED显示屏软件专家</source>
        <translation>Orvanta - software for LED display screens</translation>
    </message>
    <message>
        <source>1.LED显示屏控制系统</source>
        <translation>1. LED display control systems</translation>
    </message>
    <message>
        <source>2.LED显示屏逐点校正系统</source>
        <translation>2. LED display pixel calibration systems</translation>
    </message>
    <message>
        <source>3.LED显示屏行业应用软件</source>
        <translation>3. LED display application software</translation>
    </message>
    <message>
        <source>技术支持：请联系您的供应商</source>
        <translation>Support: please contact your supplier</translation>
    </message>
</context>
<context>
    <name>OrvGridCtrlDialog</name>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>横</source>
        <translation>Horiz.</translation>
    </message>
    <message>
        <source>竖</source>
        <translation>Vert.</translation>
    </message>
    <message>
        <source>左斜</source>
        <translation>Slant L</translation>
    </message>
    <message>
        <source>右斜</source>
        <translation>Slant R</translation>
    </message>
    <message>
        <source>网格叠加</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Burn-in</translation>
    </message>
    <message>
        <source>混测</source>
        <translation>Mixed</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Advanced</translation>
    </message>
</context>
<context>
    <name>OrvHelperCtrlWidget</name>
    <message>
        <source>[Home]</source>
        <translation>[Home]</translation>
    </message>
    <message>
        <source>[End]</source>
        <translation>[End]</translation>
    </message>
    <message>
        <source>[PageUp]</source>
        <translation>[PageUp]</translation>
    </message>
    <message>
        <source>[PageDown]</source>
        <translation>[PageDown]</translation>
    </message>
    <message>
        <source>[Shift+↑↓←→]</source>
        <translation>[Shift+↑↓←→]</translation>
    </message>
    <message>
        <source>[Shift+F/双击]</source>
        <translation>[Shift+F/Double click]</translation>
    </message>
    <message>
        <source>[Ctrl+↑↓←→]</source>
        <translation>[Ctrl+↑↓←→]</translation>
    </message>
    <message>
        <source>[↑↓←→]</source>
        <translation>[↑↓←→]</translation>
    </message>
    <message>
        <source>[Enter/Backspace]</source>
        <translation>[Enter/Backspace]</translation>
    </message>
    <message>
        <source>[Shift+H]</source>
        <translation>[Shift+H]</translation>
    </message>
    <message>
        <source>显示/隐藏窗口右下角处提示</source>
        <translation>Show/hide the hints at the bottom right</translation>
    </message>
    <message>
        <source>显示/隐藏窗口中心处提示</source>
        <translation>Show/hide the hints in the centre</translation>
    </message>
    <message>
        <source>功能向上切换</source>
        <translation>Previous pattern</translation>
    </message>
    <message>
        <source>功能向下切换</source>
        <translation>Next pattern</translation>
    </message>
    <message>
        <source>窗口大小</source>
        <translation>Window size</translation>
    </message>
    <message>
        <source>全屏/取消全屏</source>
        <translation>Full screen on/off</translation>
    </message>
    <message>
        <source>窗口位置</source>
        <translation>Window position</translation>
    </message>
    <message>
        <source>灰度调节</source>
        <translation>Grey level</translation>
    </message>
    <message>
        <source>自动增加/减少灰度</source>
        <translation>Grey level up/down automatically</translation>
    </message>
    <message>
        <source>显示/隐藏窗口</source>
        <translation>Show/hide the window</translation>
    </message>
    <message>
        <source>提示：Mac使用本工具时，请把菜单栏设置隐藏掉</source>
        <translation>Note: on a Mac, hide the menu bar while using this tool</translation>
    </message>
</context>
<context>
    <name>OrvPurityCtrlDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>当前灰度</source>
        <translation>Current grey</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>OrvTestDialog</name>
    <message>
        <source>显示屏测试工具-网格</source>
        <translation>Screen test tool - grid</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>网格叠加</source>
        <translation>Overlay</translation>
    </message>
</context>
</TS>
