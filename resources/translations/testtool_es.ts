<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Application</name>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>程序无法启动：%1</source>
        <translation>El programa no puede iniciarse: %1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>AdvancedSetup</name>
    <message>
        <source>高级设置</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>字形</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>行起始数</source>
        <translation>Primera fila</translation>
    </message>
    <message>
        <source>列起始数</source>
        <translation>Primera columna</translation>
    </message>
    <message>
        <source>模块线宽</source>
        <translation>Líneas de módulo</translation>
    </message>
    <message>
        <source>扫描版线宽</source>
        <translation>Líneas de barrido</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>加粗</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Cursiva</translation>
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
        <translation>Rojo</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>白</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>青</source>
        <translation>Cian</translation>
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
        <translation>Rojo</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>白</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>青</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source> 隐藏</source>
        <translation> Ocultar</translation>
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
        <translation>[Home]:Consejos abajo a la derecha sí/no
[End]:Consejos en el centro sí/no
[PageUp]:Patrón anterior
[PageDown]:Patrón siguiente
[Shift+↑↓←→]:Tamaño de ventana
[Shift+F/Doble clic]:Pantalla completa sí/no
[Ctrl+↑↓←→]:Posición de ventana
[↑↓←→]:Nivel de gris
[Enter/Backspace]:Nivel de gris auto +/-
[Shift+H]:Ventana sí/no
</translation>
    </message>
    <message>
        <source>窗口信息：</source>
        <translation>Ventana:</translation>
    </message>
</context>
<context>
    <name>DrawCtrlForm</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Ocultar</translation>
    </message>
</context>
<context>
    <name>GradualChangeCtrlWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>32级</source>
        <translation>32 niveles</translation>
    </message>
    <message>
        <source>64级</source>
        <translation>64 niveles</translation>
    </message>
    <message>
        <source>128级</source>
        <translation>128 niveles</translation>
    </message>
    <message>
        <source>256级</source>
        <translation>256 niveles</translation>
    </message>
</context>
<context>
    <name>KivoTool</name>
    <message>
        <source>从右到左</source>
        <translation>Der. a izq.</translation>
    </message>
    <message>
        <source>从左到右</source>
        <translation>Izq. a der.</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>定位</source>
        <translation>Situar</translation>
    </message>
    <message>
        <source>模块行数</source>
        <translation>Filas de módulos</translation>
    </message>
    <message>
        <source>模块高度</source>
        <translation>Alto del módulo</translation>
    </message>
    <message>
        <source>模块列数</source>
        <translation>Columnas de módulos</translation>
    </message>
    <message>
        <source>模块宽度</source>
        <translation>Ancho del módulo</translation>
    </message>
    <message>
        <source>纯色背景</source>
        <translation>Color liso</translation>
    </message>
    <message>
        <source>背景图</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>扫描板颜色</source>
        <translation>Placas</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>模块线颜色</source>
        <translation>Líneas mód.</translation>
    </message>
    <message>
        <source>选择背景图</source>
        <translation>Elegir imagen de fondo</translation>
    </message>
    <message>
        <source>图片文件 (*.jpg *.png *.bmp)</source>
        <translation>Imágenes (*.jpg *.png *.bmp)</translation>
    </message>
    <message>
        <source>所选文件不是可显示的图片（或超过一亿像素），背景图未改变。请选择 JPG、PNG 或 BMP 图片。</source>
        <translation>El archivo elegido no es una imagen que se pueda mostrar (o tiene más de 100 millones de píxeles); la imagen de fondo no cambia. Elija una imagen JPG, PNG o BMP.</translation>
    </message>
    <message>
        <source>背景图已用于本次测试，但未能保存，下次启动时不会再显示它。
%1</source>
        <translation>La imagen de fondo se usa en esta prueba, pero no se pudo guardar: no se mostrará en el próximo inicio.
%1</translation>
    </message>
    <message>
        <source>所选文件未能读取，背景图未改变，请选择其他图片。
%1</source>
        <translation>No se pudo leer el archivo elegido; la imagen de fondo no cambia. Elija otra imagen.
%1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>窗口</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>纯色</source>
        <translation>Puro</translation>
    </message>
    <message>
        <source>渐变</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>定位</source>
        <translation>Situar</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>显示屏测试工具-Brellin</source>
        <translation>Herramienta de prueba de pantalla - Brellin</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>设置无法保存：%1
下次启动时将使用上次保存的设置。</source>
        <translation>No se pudo guardar la configuración: %1
El próximo inicio usará la configuración guardada antes.</translation>
    </message>
    <message>
        <source>设置无法读取：%1
本次使用默认设置，结束时不保存更改，该文件保持原样。
修复或移走该文件后重新启动，设置才会保存。</source>
        <translation>No se pudo leer la configuración: %1
Esta ejecución usa la configuración predeterminada y no guarda cambios al terminar; el archivo queda como está.
Repare el archivo o muévalo y vuelva a iniciar para que se guarde la configuración.</translation>
    </message>
    <message>
        <source>设置文件 %1 有损坏的内容：能读出的设置已使用，其余为默认值。
结束时将保存为新的设置文件。</source>
        <translation>El archivo de configuración %1 tiene contenido dañado: se usan los ajustes que se pudieron leer y los demás son los predeterminados.
Al terminar se guarda un archivo de configuración nuevo.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>MixSetting</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>网格设置</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>线条宽度</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>线条间距</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source>混测设置</source>
        <translation>Mixta</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>青色</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Horiz.</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Vert.</translation>
    </message>
    <message>
        <source>左斜</source>
        <translation>Obl. I</translation>
    </message>
    <message>
        <source>右斜</source>
        <translation>Obl. D</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>混测设置：请至少选中一项！</source>
        <translation>Prueba mixta: ¡elija al menos un elemento!</translation>
    </message>
</context>
<context>
    <name>OrvAboutWidget</name>
    <message>
        <source>Orvanta——LED显示屏软件专家</source>
        <translation>Orvanta - software para pantallas LED</translation>
    </message>
    <message>
        <source>1.LED显示屏控制系统</source>
        <translation>1. Sistemas de control para pantallas LED</translation>
    </message>
    <message>
        <source>2.LED显示屏逐点校正系统</source>
        <translation>2. Calibración píxel a píxel de pantallas LED</translation>
    </message>
    <message>
        <source>3.LED显示屏行业应用软件</source>
        <translation>3. Software de aplicación para pantallas LED</translation>
    </message>
    <message>
        <source>技术支持：请联系您的供应商</source>
        <translation>Soporte: contacte con su proveedor</translation>
    </message>
</context>
<context>
    <name>OrvGridCtrlDialog</name>
    <message>
        <source>开始</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Veloc.</translation>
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
        <translation>Obl. I</translation>
    </message>
    <message>
        <source>右斜</source>
        <translation>Obl. D</translation>
    </message>
    <message>
        <source>网格叠加</source>
        <translation>Trama</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Rodaje</translation>
    </message>
    <message>
        <source>混测</source>
        <translation>Mixto</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Avanzado</translation>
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
        <translation>[Mayús+↑↓←→]</translation>
    </message>
    <message>
        <source>[Shift+F/双击]</source>
        <translation>[Mayús+F/Doble clic]</translation>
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
        <translation>[Intro/Retroceso]</translation>
    </message>
    <message>
        <source>[Shift+H]</source>
        <translation>[Mayús+H]</translation>
    </message>
    <message>
        <source>显示/隐藏窗口右下角处提示</source>
        <translation>Consejos abajo a la derecha sí/no</translation>
    </message>
    <message>
        <source>显示/隐藏窗口中心处提示</source>
        <translation>Consejos en el centro sí/no</translation>
    </message>
    <message>
        <source>功能向上切换</source>
        <translation>Patrón anterior</translation>
    </message>
    <message>
        <source>功能向下切换</source>
        <translation>Patrón siguiente</translation>
    </message>
    <message>
        <source>窗口大小</source>
        <translation>Tamaño de ventana</translation>
    </message>
    <message>
        <source>全屏/取消全屏</source>
        <translation>Pantalla completa sí/no</translation>
    </message>
    <message>
        <source>窗口位置</source>
        <translation>Posición de ventana</translation>
    </message>
    <message>
        <source>灰度调节</source>
        <translation>Nivel de gris</translation>
    </message>
    <message>
        <source>自动增加/减少灰度</source>
        <translation>Nivel de gris auto +/-</translation>
    </message>
    <message>
        <source>显示/隐藏窗口</source>
        <translation>Ventana sí/no</translation>
    </message>
    <message>
        <source>提示：Mac使用本工具时，请把菜单栏设置隐藏掉</source>
        <translation>Nota: en Mac, oculte la barra de menús mientras use esta herramienta</translation>
    </message>
</context>
<context>
    <name>OrvPurityCtrlDialog</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Veloc.</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>当前灰度</source>
        <translation>Gris actual</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausa</translation>
    </message>
</context>
<context>
    <name>OrvTestDialog</name>
    <message>
        <source>显示屏测试工具-网格</source>
        <translation>Herramienta de prueba de pantalla - cuadrícula</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Veloc.</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>网格叠加</source>
        <translation>Trama</translation>
    </message>
</context>
</TS>
