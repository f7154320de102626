<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu" sourcelanguage="es">
<context>
    <name>tornavela::AboutPlayerPage</name>
    <message>
        <source>Qué es Zuvo 3.0</source>
        <translation>Zer da Zuvo 3.0</translation>
    </message>
    <message>
        <source>Zuvo 3.0 es un programa que permite ejecutar actividades multimedia creadas con unas características particulares.</source>
        <translation>Zuvo 3.0 ezaugarri berezi batzuekin sortutako jarduera multimediak exekutatzeko programa bat da.</translation>
    </message>
    <message>
        <source>Según sus autores, Zuvo 3.0 es &quot;una plataforma para desarrollar y realizar actividades educativas que aprovecha las posibilidades del entorno Windows, y cuyo objetivo principal es ofrecer a los profesionales de la educación una herramienta con la que preparar distintos tipos de actividades para sus alumnos, facilitando la integración de recursos gráficos, textuales, sonoros y musicales&quot;.</source>
        <translation>Egileen arabera, Zuvo 3.0 &quot;hezkuntza-jarduerak sortu eta egiteko plataforma bat da, Windows ingurunearen aukerak aprobetxatzen dituena, eta haren helburu nagusia hezkuntzako profesionalei tresna bat eskaintzea da, ikasleentzat mota askotako jarduerak prestatzeko, baliabide grafikoak, testualak, soinuzkoak eta musikalak erraz txertatuz&quot;.</translation>
    </message>
</context>
<context>
    <name>tornavela::AboutProgramPage</name>
    <message>
        <source>Qué es Tornavela</source>
        <translation>Zer da Tornavela</translation>
    </message>
    <message>
        <source>Tornavela automatiza la creación de un paquete de actividades que se ejecutará con Zuvo 3.0.</source>
        <translation>Tornavelak automatikoki sortzen du Zuvo 3.0 programarekin exekutatuko den jarduera-pakete bat.</translation>
    </message>
    <message>
        <source>Este paquete de actividades está pensado para trabajar los nombres y está formado por:</source>
        <translation>Jarduera-pakete hau izenak lantzeko pentsatuta dago, eta hauek osatzen dute:</translation>
    </message>
    <message>
        <source>1.- Actividades para mostrar el nombre de los objetos o personas a nivel oral.</source>
        <translation>1.- Objektuen edo pertsonen izena erakusteko jarduerak, ahozko mailan.</translation>
    </message>
    <message>
        <source>2.- Actividades para relacionar el nombre que se escucha con el objeto o persona.</source>
        <translation>2.- Objektua edo pertsona entzuten den izenarekin lotzeko jarduerak.</translation>
    </message>
    <message>
        <source>3.- Actividades para mostrar el nombre de los objetos o personas a nivel escrito.</source>
        <translation>3.- Objektuen edo pertsonen izena erakusteko jarduerak, idatzizko mailan.</translation>
    </message>
    <message>
        <source>4.- Actividades para relacionar el nombre escrito con el objeto o persona.</source>
        <translation>4.- Objektua edo pertsona idatzitako izenarekin lotzeko jarduerak.</translation>
    </message>
    <message>
        <source>mostrar el nombre</source>
        <comment>words of item 1</comment>
        <extracomment>Underlined in item &quot;1.- Actividades para mostrar el nombre...&quot;: must be written there exactly as here.</extracomment>
        <translation>izena erakusteko</translation>
    </message>
    <message>
        <source>nivel oral.</source>
        <extracomment>Underlined at the end of item &quot;1.- Actividades para mostrar el nombre...&quot;: must be written there exactly as here.</extracomment>
        <translation>ahozko mailan.</translation>
    </message>
    <message>
        <source>relacionar el nombre que se escucha</source>
        <extracomment>Underlined in item &quot;2.- Actividades para relacionar el nombre que se escucha...&quot;: must be written there exactly as here.</extracomment>
        <translation>entzuten den izenarekin lotzeko</translation>
    </message>
    <message>
        <source>mostrar el nombre</source>
        <comment>words of item 3</comment>
        <extracomment>Underlined in item &quot;3.- Actividades para mostrar el nombre...&quot;: must be written there exactly as here.</extracomment>
        <translation>izena erakusteko</translation>
    </message>
    <message>
        <source>nivel escrito.</source>
        <extracomment>Underlined at the end of item &quot;3.- Actividades para mostrar el nombre...&quot;: must be written there exactly as here.</extracomment>
        <translation>idatzizko mailan.</translation>
    </message>
    <message>
        <source>relacionar el nombre escrito</source>
        <extracomment>Underlined in item &quot;4.- Actividades para relacionar el nombre escrito...&quot;: must be written there exactly as here.</extracomment>
        <translation>idatzitako izenarekin lotzeko</translation>
    </message>
</context>
<context>
    <name>tornavela::BuildPage</name>
    <message>
        <source>Presione el botón &quot;Adelante&quot; para iniciar el proceso.</source>
        <extracomment>&quot;Adelante&quot; is the name of the page&apos;s forward arrow.</extracomment>
        <translation>Sakatu &quot;Aurrera&quot; botoia prozesua hasteko.</translation>
    </message>
    <message>
        <source>La creación del paquete de actividades puede tardar unos instantes.</source>
        <translation>Jarduera-paketea sortzeak une batzuk iraun ditzake.</translation>
    </message>
    <message>
        <source>Pide el nombre del paquete de actividades.</source>
        <translation>Jarduera-paketearen izena eskatzen du.</translation>
    </message>
    <message>
        <source>El asistente de Zuvo ya tiene todos los datos necesarios para crear su nuevo paquete de actividades: %1</source>
        <translation>Zuvoren morroiak behar diren datu guztiak ditu zure jarduera-pakete berria sortzeko: %1</translation>
    </message>
    <message>
        <source>El asistente de Zuvo ya tiene todos los datos necesarios para modificar su paquete de actividades: %1. Se reemplazará el paquete anterior.</source>
        <translation>Zuvoren morroiak behar diren datu guztiak ditu zure jarduera-paketea aldatzeko: %1. Aurreko paketea ordeztu egingo da.</translation>
    </message>
    <message>
        <source>El asistente de Zuvo ya tiene todos los datos necesarios para modificar su paquete de actividades: %1. Se reemplazará el paquete anterior, «%2».</source>
        <translation>Zuvoren morroiak behar diren datu guztiak ditu zure jarduera-paketea aldatzeko: %1. Aurreko paketea, «%2», ordeztu egingo da.</translation>
    </message>
    <message>
        <source>Utiliza solamente letras, ocho como máximo. No utilices acentos.</source>
        <translation>Erabili letrak soilik, gehienez zortzi. Ez erabili azenturik.</translation>
    </message>
    <message>
        <source>Nombre del paquete</source>
        <translation>Paketearen izena</translation>
    </message>
    <message numerus="yes">
        <source>La carpeta ya contiene los paquetes %1. ¿Quieres reemplazarlos?</source>
        <comment>%1 is one package&apos;s index file or a list of them</comment>
        <translation>
            <numerusform>Karpetan %1 paketea dago jada. Ordeztu nahi duzu?</numerusform>
            <numerusform>Karpetan %1 paketeak daude jada. Ordeztu nahi dituzu?</numerusform>
        </translation>
    </message>
    <message>
        <source>No se ha elegido el número de nombres.</source>
        <translation>Ez da izen kopurua aukeratu.</translation>
    </message>
</context>
<context>
    <name>tornavela::CompletionPage</name>
    <message>
        <source>La creación del paquete de actividades se ha completado.</source>
        <translation>Jarduera-paketearen sorrera amaitu da.</translation>
    </message>
    <message>
        <source>El paquete de actividades%1ha sido creado en:</source>
        <extracomment>%1 is a run of blanks over which the package&apos;s name and &quot;.pac&quot; are shown, at a fixed place: the words before it must stay short.</extracomment>
        <translation>Jarduera-paketea%1hemen sortu da:</translation>
    </message>
    <message>
        <source>Si quieres ver las actividades que has creado pulsa &quot;Adelante&quot;, en caso contrario pulsa &quot;Stop&quot;.</source>
        <extracomment>&quot;Adelante&quot; and &quot;Stop&quot; name the page&apos;s forward arrow and its stop sign.</extracomment>
        <translation>Sortu dituzun jarduerak ikusi nahi badituzu, sakatu &quot;Aurrera&quot;; bestela, sakatu &quot;Stop&quot;.</translation>
    </message>
    <message>
        <source>El paquete de actividades creado.</source>
        <translation>Sortutako jarduera-paketea.</translation>
    </message>
    <message>
        <source>Probar el paquete en el navegador</source>
        <extracomment>The message shown when no program opens packages quotes these words.</extracomment>
        <translation>Probatu paketea nabigatzailean</translation>
    </message>
    <message>
        <source>Abre las actividades en el navegador, para verlas como las jugarán los niños.</source>
        <translation>Jarduerak nabigatzailean irekitzen ditu, haurrek nola jokatuko dituzten ikusteko.</translation>
    </message>
    <message>
        <source>Guardar para tabletas</source>
        <translation>Gorde tabletetarako</translation>
    </message>
    <message>
        <source>Guarda las actividades como página web en una carpeta, por ejemplo en una memoria USB.</source>
        <translation>Jarduerak web-orri gisa gordetzen ditu karpeta batean, adibidez USB memoria batean.</translation>
    </message>
    <message>
        <source>Guardar para Moodle</source>
        <translation>Gorde Moodlerako</translation>
    </message>
    <message>
        <source>Guarda las actividades como paquete SCORM, para subirlas a Moodle o a otra plataforma escolar.</source>
        <translation>Jarduerak SCORM pakete gisa gordetzen ditu, Moodlera edo beste eskola-plataforma batera igotzeko.</translation>
    </message>
    <message>
        <source>Guardar en un solo archivo</source>
        <translation>Gorde fitxategi bakarrean</translation>
    </message>
    <message>
        <source>Guarda las actividades en un único archivo que puedes enviar a las familias por correo o mensajería; se abre sin conexión, también en el móvil.</source>
        <translation>Jarduerak fitxategi bakar batean gordetzen ditu, familiei posta elektronikoz edo mezularitzaz bidaltzeko; konexiorik gabe irekitzen da, baita mugikorrean ere.</translation>
    </message>
    <message>
        <source>Abre el paquete de actividades y termina el asistente.</source>
        <translation>Jarduera-paketea irekitzen du eta morroia amaitzen du.</translation>
    </message>
    <message>
        <source>El paquete creado tiene problemas:</source>
        <extracomment>The reasons follow, one a line.</extracomment>
        <translation>Sortutako paketeak arazoak ditu:</translation>
    </message>
    <message>
        <source>En este equipo no hay ningún programa que abra los paquetes &quot;.pac&quot;: las actividades no se pueden ver desde aquí. Puedes verlas con «Probar el paquete en el navegador».<byte value="xd"/>
<byte value="xd"/>
El paquete está en:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
¿Quieres verlo en el administrador de archivos?</source>
        <extracomment>%1 is the package&apos;s path. The words in «» must be the link &quot;Probar el paquete en el navegador&quot; of the same page.</extracomment>
        <translation>Ordenagailu honetan ez dago &quot;.pac&quot; paketeak irekitzen dituen programarik: jarduerak ezin dira hemendik ikusi. «Probatu paketea nabigatzailean» aukerarekin ikus ditzakezu.<byte value="xd"/>
<byte value="xd"/>
Paketea hemen dago:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Fitxategi-kudeatzailean ikusi nahi duzu?</translation>
    </message>
    <message>
        <source>No se ha podido abrir el administrador de archivos. El paquete está en:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Ezin izan da fitxategi-kudeatzailea ireki. Paketea hemen dago:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>No se ha podido preparar la versión web del paquete:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Ezin izan da paketearen web-bertsioa prestatu:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Falta el sonido «%1»: no se ha podido convertir de MIDI.</source>
        <translation>«%1» soinua falta da: ezin izan da MIDItik bihurtu.</translation>
    </message>
    <message>
        <source>En este equipo no hay ningún navegador para probar el paquete.<byte value="xd"/>
<byte value="xd"/>
La versión web está en:<byte value="xd"/>
%1</source>
        <translation>Ordenagailu honetan ez dago paketea probatzeko nabigatzailerik.<byte value="xd"/>
<byte value="xd"/>
Web-bertsioa hemen dago:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Elige dónde guardar las actividades para tabletas</source>
        <translation>Aukeratu non gorde tabletetarako jarduerak</translation>
    </message>
    <message>
        <source>Las actividades están en la carpeta:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
En la tableta, abre «index.html» con el navegador; no hace falta conexión.</source>
        <extracomment>A note for each sound the web version lacks may follow, one a line.</extracomment>
        <translation>Jarduerak karpeta honetan daude:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Tabletan, ireki «index.html» nabigatzailearekin; ez da konexiorik behar.</translation>
    </message>
    <message>
        <source>Ya hay un archivo «%1» en esa carpeta que no ha hecho Tornavela. ¿Quieres reemplazarlo?</source>
        <translation>Karpeta horretan badago «%1» fitxategi bat, Tornavelak egina ez dena. Ordeztu nahi duzu?</translation>
    </message>
    <message>
        <source>Guardar para Moodle u otra plataforma escolar</source>
        <translation>Gorde Moodlerako edo beste eskola-plataforma baterako</translation>
    </message>
    <message>
        <source>Paquete SCORM</source>
        <translation>SCORM paketea</translation>
    </message>
    <message>
        <source>El paquete SCORM está en:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Súbelo a Moodle o a tu plataforma como paquete SCORM: anota quién lo termina y sus aciertos a la primera.</source>
        <extracomment>A note for each sound the web version lacks may follow, one a line.</extracomment>
        <translation>SCORM paketea hemen dago:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Igo Moodlera edo zure plataformara SCORM pakete gisa: nork amaitzen duen eta lehen saiakeran zenbat asmatzen duen jasotzen du.</translation>
    </message>
    <message>
        <source>Guardar las actividades en un solo archivo</source>
        <translation>Gorde jarduerak fitxategi bakarrean</translation>
    </message>
    <message>
        <source>Página web</source>
        <translation>Web-orria</translation>
    </message>
    <message>
        <source>Las actividades están en el archivo:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Envíalo a las familias por correo o mensajería: se abre con el navegador, sin conexión, también en el móvil.</source>
        <extracomment>A note for each sound the web version lacks may follow, one a line.</extracomment>
        <translation>Jarduerak fitxategi honetan daude:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Bidali familiei posta elektronikoz edo mezularitzaz: nabigatzailearekin irekitzen da, konexiorik gabe, baita mugikorrean ere.</translation>
    </message>
</context>
<context>
    <name>tornavela::CountWords</name>
    <message>
        <source>dos</source>
        <translation>2</translation>
    </message>
    <message>
        <source>tres</source>
        <translation>3</translation>
    </message>
    <message>
        <source>cuatro</source>
        <translation>4</translation>
    </message>
    <message>
        <source>seis</source>
        <translation>6</translation>
    </message>
    <message>
        <source>ocho</source>
        <translation>8</translation>
    </message>
    <message>
        <source>nueve</source>
        <translation>9</translation>
    </message>
    <message>
        <source>diez</source>
        <translation>10</translation>
    </message>
    <message>
        <source>doce</source>
        <translation>12</translation>
    </message>
</context>
<context>
    <name>tornavela::CreditsBox</name>
    <message>
        <source>Software libre: GPL-3.0 o posterior</source>
        <translation>Software librea: GPL-3.0 edo berriagoa</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>Ados</translation>
    </message>
    <message>
        <source>Licencia GPL-3.0 o posterior</source>
        <translation>Lizentzia: GPL-3.0 edo berriagoa</translation>
    </message>
    <message>
        <source>Abre el texto de la licencia.</source>
        <translation>Lizentziaren testua irekitzen du.</translation>
    </message>
    <message>
        <source>V %1</source>
        <extracomment>Short for &quot;Versión&quot; beside the logo.</extracomment>
        <translation>V %1</translation>
    </message>
    <message>
        <source>Equipo Tornavela, 2026</source>
        <translation>Tornavela taldea, 2026</translation>
    </message>
    <message>
        <source>No se ha podido abrir el texto de la licencia. Está en:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Ezin izan da lizentziaren testua ireki. Hemen dago:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Licencia</source>
        <comment>title of the message</comment>
        <translation>Lizentzia</translation>
    </message>
</context>
<context>
    <name>tornavela::DestinationPage</name>
    <message>
        <source>Carpeta elegida</source>
        <translation>Aukeratutako karpeta</translation>
    </message>
    <message>
        <source>La carpeta de destino.</source>
        <translation>Helburuko karpeta.</translation>
    </message>
    <message>
        <source>%1 ya existe, por ello la carpeta por defecto se llamará:<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <extracomment>%1 is the default folder, taken; %2 the numbered folder made instead.</extracomment>
        <translation>%1 badago jada; beraz, karpeta lehenetsiaren izena hau izango da:<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>No se puede crear la carpeta por defecto: ya existen %1 y todas sus variantes numeradas, de %2 a %3 y %4.<byte value="xd"/>
Por favor, selecciona otra carpeta o crea una nueva.</source>
        <extracomment>%1 is the default folder; %2, %3 and %4 its first, 99th and 100th numbered names.</extracomment>
        <translation>Ezin da karpeta lehenetsia sortu: badaude jada %1 eta haren aldaera zenbakidun guztiak, %2 karpetatik %3 karpetara, eta %4 ere.<byte value="xd"/>
Mesedez, hautatu beste karpeta bat edo sortu berri bat.</translation>
    </message>
    <message>
        <source>No se ha podido crear la carpeta:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Por favor, selecciona otra carpeta o crea una nueva.</source>
        <translation>Ezin izan da karpeta sortu:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Mesedez, hautatu beste karpeta bat edo sortu berri bat.</translation>
    </message>
    <message>
        <source>Las actividades que vas a crear se situarán de forma automática en la siguiente carpeta:</source>
        <translation>Sortuko dituzun jarduerak automatikoki karpeta honetan kokatuko dira:</translation>
    </message>
    <message>
        <source>Abre el selector de carpetas.</source>
        <translation>Karpeta-hautatzailea irekitzen du.</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <comment>the picture of a folder that opens the folder picker</comment>
        <translation>Karpeta</translation>
    </message>
    <message>
        <source>La carpeta contiene el paquete «%1». ¿Quieres modificarlo? Las filas que tienes preparadas se cambiarán por las suyas.</source>
        <translation>Karpetak «%1» paketea du. Aldatu nahi duzu? Prestatuta dituzun errenkadak haren errenkadekin ordeztuko dira.</translation>
    </message>
    <message>
        <source>La carpeta contiene el paquete «%1». ¿Quieres modificarlo?</source>
        <translation>Karpetak «%1» paketea du. Aldatu nahi duzu?</translation>
    </message>
    <message>
        <source>No se puede abrir el paquete «%1»:</source>
        <extracomment>The reasons follow, one a line.</extracomment>
        <translation>Ezin da «%1» paketea ireki:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a file of the package and why it cannot be read</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No se han podido leer estos archivos del paquete; sus filas los tendrán vacíos:</source>
        <translation>Ezin izan dira paketearen fitxategi hauek irakurri; haien errenkadetan hutsik geratuko dira:</translation>
    </message>
</context>
<context>
    <name>tornavela::DraftRow</name>
    <message>
        <source>está vacía</source>
        <extracomment>What a row of pictures, sounds and names lacks, after &quot;Fila 3: &quot;.</extracomment>
        <translation>hutsik dago</translation>
    </message>
    <message>
        <source>faltan la imagen y el sonido</source>
        <translation>irudia eta soinua falta dira</translation>
    </message>
    <message>
        <source>faltan la imagen y el nombre</source>
        <translation>irudia eta izena falta dira</translation>
    </message>
    <message>
        <source>faltan el sonido y el nombre</source>
        <translation>soinua eta izena falta dira</translation>
    </message>
    <message>
        <source>falta la imagen</source>
        <translation>irudia falta da</translation>
    </message>
    <message>
        <source>falta el sonido</source>
        <translation>soinua falta da</translation>
    </message>
    <message>
        <source>falta el nombre</source>
        <translation>izena falta da</translation>
    </message>
</context>
<context>
    <name>tornavela::DraftStore</name>
    <message>
        <source>no se puede crear la carpeta del borrador %1</source>
        <extracomment>Why a picture or sound could not be kept in the draft; it follows a colon.</extracomment>
        <translation>ezin da %1 zirriborro-karpeta sortu</translation>
    </message>
    <message>
        <source>no se puede leer el archivo</source>
        <extracomment>Why a picture or sound could not be kept in the draft; it follows a colon.</extracomment>
        <translation>ezin da fitxategia irakurri</translation>
    </message>
    <message>
        <source>no se ha podido leer entero</source>
        <extracomment>Why a picture or sound could not be kept in the draft; it follows a colon.</extracomment>
        <translation>ezin izan da osorik irakurri</translation>
    </message>
    <message>
        <source>no se puede escribir en %1 (¿está llena la unidad?)</source>
        <extracomment>Why a picture or sound could not be kept in the draft; it follows a colon.</extracomment>
        <translation>ezin da idatzi hemen: %1 (beteta al dago unitatea?)</translation>
    </message>
</context>
<context>
    <name>tornavela::FolderPicker</name>
    <message>
        <source>Carpeta elegida</source>
        <translation>Aukeratutako karpeta</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Karpeta berria</translation>
    </message>
    <message>
        <source>Elige la carpeta de destino</source>
        <translation>Aukeratu helburuko karpeta</translation>
    </message>
    <message>
        <source>El nombre no puede llevar el signo &quot;%1&quot;.</source>
        <translation>Izenak ezin du &quot;%1&quot; ikurra izan.</translation>
    </message>
    <message>
        <source>La carpeta en la que se crearía no existe: %1</source>
        <translation>Karpeta berria sortuko litzatekeen karpeta ez dago: %1</translation>
    </message>
    <message>
        <source>No tienes permiso para crear carpetas en %1</source>
        <translation>Ez duzu baimenik karpetak sortzeko hemen: %1</translation>
    </message>
    <message>
        <source>Ya hay un elemento oculto con ese nombre.</source>
        <translation>Badago jada izen hori duen elementu ezkutu bat.</translation>
    </message>
    <message>
        <source>Unidad</source>
        <translation>Unitatea</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Karpetak</translation>
    </message>
    <message>
        <source>Archivos de la carpeta</source>
        <translation>Karpetako fitxategiak</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>Ados</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Utzi</translation>
    </message>
    <message>
        <source>Para el nombre de esta nueva carpeta utiliza solamente letras, ocho como máximo.<byte value="xd"/>
No utilices acentos.</source>
        <translation>Karpeta berri honen izenerako, erabili letrak soilik, gehienez zortzi.<byte value="xd"/>
Ez erabili azenturik.</translation>
    </message>
    <message>
        <source>La carpeta elegida ya existe. Utiliza otro nombre.</source>
        <translation>Aukeratutako karpeta badago jada. Erabili beste izen bat.</translation>
    </message>
    <message>
        <source>No se ha podido crear la carpeta:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <extracomment>%1 is the new folder&apos;s path, %2 why it could not be made.</extracomment>
        <translation>Ezin izan da karpeta sortu:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>La carpeta elegida contiene archivos que podrían modificarse al crear el paquete de actividades.<byte value="xd"/>
Por favor, selecciona otra carpeta o crea una nueva.</source>
        <translation>Aukeratutako karpetak jarduera-paketea sortzean alda litezkeen fitxategiak ditu.<byte value="xd"/>
Mesedez, hautatu beste karpeta bat edo sortu berri bat.</translation>
    </message>
</context>
<context>
    <name>tornavela::FormatHelpPage</name>
    <message>
        <source>Imágenes:</source>
        <translation>Irudiak:</translation>
    </message>
    <message>
        <source>Sonidos:</source>
        <translation>Soinuak:</translation>
    </message>
    <message>
        <source>Valen las fotos tal como salen del móvil o de la cámara.</source>
        <translation>Mugikorreko edo kamerako argazkiek bere horretan balio dute.</translation>
    </message>
    <message>
        <source>JPEG, HEIC, PNG u otras, y también dibujos. El programa las convierte para el reproductor: las reduce enteras, sin cortarlas, a 148 píxeles de ancho y 84 píxeles de alto como mucho.</source>
        <translation>JPEG, HEIC, PNG edo beste batzuk, baita marrazkiak ere. Programak erreproduzitzailerako bihurtzen ditu: osorik txikitzen ditu, moztu gabe, gehienez 148 pixel zabal eta 84 pixel garai izan arte.</translation>
    </message>
    <message>
        <source>Valen las grabaciones y los vídeos del móvil.</source>
        <translation>Mugikorreko grabazioek eta bideoek balio dute.</translation>
    </message>
</context>
<context>
    <name>tornavela::InformationPage</name>
    <message>
        <source>Información</source>
        <translation>Informazioa</translation>
    </message>
    <message>
        <source>Qué es Zuvo 3.0</source>
        <translation>Zer da Zuvo 3.0</translation>
    </message>
    <message>
        <source>Qué es Tornavela</source>
        <translation>Zer da Tornavela</translation>
    </message>
    <message>
        <source>El programa que ejecuta las actividades.</source>
        <translation>Jarduerak exekutatzen dituen programa.</translation>
    </message>
    <message>
        <source>Las actividades que crea este programa.</source>
        <translation>Programa honek sortzen dituen jarduerak.</translation>
    </message>
</context>
<context>
    <name>tornavela::IntroductionPage</name>
    <message>
        <source>Acerca de Tornavela</source>
        <translation>Tornavelari buruz</translation>
    </message>
    <message>
        <source>Programa que realiza actividades para Zuvo 3.0</source>
        <translation>Zuvo 3.0rako jarduerak sortzen dituen programa</translation>
    </message>
    <message>
        <source>Versión %1</source>
        <translation>%1 bertsioa</translation>
    </message>
    <message>
        <source>Este programa te permite generar un conjunto de actividades para el programa Zuvo 3.0. Estas actividades trabajan los nombres relacionando la producción oral o escrita con la imagen.</source>
        <translation>Programa honekin Zuvo 3.0 programarako jarduera multzo bat sor dezakezu. Jarduera hauek izenak lantzen dituzte, ahozko edo idatzizko ekoizpena irudiarekin lotuz.</translation>
    </message>
    <message>
        <source>Más información</source>
        <translation>Informazio gehiago</translation>
    </message>
    <message>
        <source>Advertencia:</source>
        <translation>Oharra:</translation>
    </message>
    <message>
        <source>El programa creará un paquete de actividades para Zuvo 3.0. Si aún no tienes instalado este programa, pulsa &quot;Stop&quot; e instálalo antes de continuar.</source>
        <extracomment>&quot;Stop&quot; names the stop sign painted on the page.</extracomment>
        <translation>Programak Zuvo 3.0 programarako jarduera-pakete bat sortuko du. Programa hori oraindik instalatuta ez baduzu, sakatu &quot;Stop&quot; eta instalatu jarraitu aurretik.</translation>
    </message>
    <message>
        <source>los nombres</source>
        <extracomment>Underlined in the description &quot;Este programa te permite generar...&quot;: must be written there exactly as here.</extracomment>
        <translation>izenak</translation>
    </message>
    <message>
        <source>Qué es Zuvo 3.0 y qué es Tornavela.</source>
        <translation>Zer den Zuvo 3.0 eta zer den Tornavela.</translation>
    </message>
</context>
<context>
    <name>tornavela::NamesCountPage</name>
    <message>
        <source>Número de nombres</source>
        <translation>Izen kopurua</translation>
    </message>
    <message>
        <source>Cuántos nombres se trabajan en el paquete de actividades.</source>
        <translation>Jarduera-paketean zenbat izen lantzen diren.</translation>
    </message>
    <message>
        <source>Elige el número de nombres que quieres que se trabajen en este paquete de actividades:</source>
        <translation>Aukeratu jarduera-pakete honetan zenbat izen landu nahi dituzun:</translation>
    </message>
    <message>
        <source>Tienes que elegir el número de nombres que quieres que se trabajen en este paquete</source>
        <translation>Pakete honetan zenbat izen landu nahi dituzun aukeratu behar duzu</translation>
    </message>
    <message>
        <source>Idioma de las actividades</source>
        <translation>Jardueren hizkuntza</translation>
    </message>
    <message>
        <source>En qué idioma leen y oyen los niños las actividades.</source>
        <translation>Zein hizkuntzatan irakurri eta entzuten dituzten haurrek jarduerak.</translation>
    </message>
    <message>
        <source>Idioma de las actividades:</source>
        <translation>Jardueren hizkuntza:</translation>
    </message>
</context>
<context>
    <name>tornavela::Page</name>
    <message>
        <source>Conoce                     nombres</source>
        <extracomment>Title of the pages after the names count is chosen. The run of blanks is the gap the chosen count (&quot;cuatro&quot;, &quot;doce&quot;...) is laid over, so the title reads &quot;Conoce doce nombres&quot;. Keep one word before the run and one after it, with no other blanks, and about as many blanks: the word is as wide as the run.</extracomment>
        <translation>Ezagutu        izen</translation>
    </message>
    <message>
        <source>Tornavela: pulsa para empezar</source>
        <translation>Tornavela: sakatu hasteko</translation>
    </message>
    <message>
        <source>Acerca de Tornavela</source>
        <translation>Tornavelari buruz</translation>
    </message>
    <message>
        <source>Carpeta de destino</source>
        <translation>Helburuko karpeta</translation>
    </message>
    <message>
        <source>Número de nombres</source>
        <translation>Izen kopurua</translation>
    </message>
    <message>
        <source>Lo que necesitas</source>
        <translation>Behar duzuna</translation>
    </message>
    <message>
        <source>Formatos de imagen y sonido</source>
        <translation>Irudi- eta soinu-formatuak</translation>
    </message>
    <message>
        <source>Imágenes, sonidos y nombres</source>
        <translation>Irudiak, soinuak eta izenak</translation>
    </message>
    <message>
        <source>Cómo se llenan las filas</source>
        <translation>Errenkadak nola bete</translation>
    </message>
    <message>
        <source>Crear el paquete</source>
        <translation>Sortu paketea</translation>
    </message>
    <message>
        <source>Paquete creado</source>
        <translation>Paketea sortuta</translation>
    </message>
    <message>
        <source>Elige la carpeta de destino</source>
        <translation>Aukeratu helburuko karpeta</translation>
    </message>
    <message>
        <source>Créditos</source>
        <translation>Kredituak</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Informazioa</translation>
    </message>
    <message>
        <source>Qué es Zuvo 3.0</source>
        <translation>Zer da Zuvo 3.0</translation>
    </message>
    <message>
        <source>Qué es Tornavela</source>
        <translation>Zer da Tornavela</translation>
    </message>
    <message>
        <source>Recordatorio de la carpeta</source>
        <translation>Karpetaren oroigarria</translation>
    </message>
</context>
<context>
    <name>tornavela::PickedMedia</name>
    <message>
        <source>Todos los archivos</source>
        <comment>file dialog filter</comment>
        <translation>Fitxategi guztiak</translation>
    </message>
    <message>
        <source>Imagen</source>
        <comment>file dialog filter</comment>
        <translation>Irudiak</translation>
    </message>
    <message>
        <source>Sonidos</source>
        <comment>file dialog filter</comment>
        <translation>Soinuak</translation>
    </message>
    <message>
        <source>Preparando los archivos…</source>
        <translation>Fitxategiak prestatzen…</translation>
    </message>
    <message>
        <source>castellano</source>
        <translation>gaztelania</translation>
    </message>
    <message>
        <source>catalán</source>
        <translation>katalana</translation>
    </message>
    <message>
        <source>gallego</source>
        <translation>galegoa</translation>
    </message>
    <message>
        <source>euskera</source>
        <translation>euskara</translation>
    </message>
    <message>
        <source>inglés</source>
        <translation>ingelesa</translation>
    </message>
    <message>
        <source>portugués</source>
        <translation>portugesa</translation>
    </message>
    <message>
        <source>dicho con la voz del ordenador</source>
        <extracomment>How a row&apos;s sound was made, after the name: &quot;ÁRBOL: dicho con la voz del ordenador.&quot;</extracomment>
        <translation>ordenagailuaren ahotsarekin esana</translation>
    </message>
    <message>
        <source>dicho con la voz del ordenador en %1, a falta de una voz en %2</source>
        <extracomment>%1 is the language of the voice that spoke, %2 the activities&apos; language, which this computer has no voice for: &quot;…en portugués, a falta de una voz en gallego&quot;.</extracomment>
        <translation>ordenagailuaren ahotsarekin esana (ahotsaren hizkuntza: %1; ez dago ahotsik hizkuntza honetan: %2)</translation>
    </message>
</context>
<context>
    <name>tornavela::Pictures</name>
    <message>
        <source>Añadir una carpeta…</source>
        <translation>Gehitu karpeta bat…</translation>
    </message>
    <message>
        <source>Agregar imágenes</source>
        <translation>Gehitu irudiak</translation>
    </message>
    <message>
        <source>Agregar sonidos</source>
        <translation>Gehitu soinuak</translation>
    </message>
    <message>
        <source>Agregar textos</source>
        <translation>Gehitu testuak</translation>
    </message>
    <message>
        <source>Eliminar imágenes</source>
        <translation>Kendu irudiak</translation>
    </message>
    <message>
        <source>Eliminar sonidos</source>
        <translation>Kendu soinuak</translation>
    </message>
    <message>
        <source>Eliminar textos</source>
        <translation>Kendu testuak</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Atzera</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Aurrera</translation>
    </message>
    <message>
        <source>Ponerle otro nombre al paquete (recomendado)</source>
        <translation>Jarri beste izen bat paketeari (gomendatua)</translation>
    </message>
    <message>
        <source>Seleccionar otra carpeta</source>
        <translation>Hautatu beste karpeta bat</translation>
    </message>
</context>
<context>
    <name>tornavela::PressLabel</name>
    <message>
        <source>Adelante</source>
        <extracomment>The forward sign&apos;s name for screen readers.</extracomment>
        <translation>Aurrera</translation>
    </message>
    <message>
        <source>Pasa a la página siguiente.</source>
        <translation>Hurrengo orrira joaten da.</translation>
    </message>
    <message>
        <source>Atrás</source>
        <extracomment>The back sign&apos;s name for screen readers.</extracomment>
        <translation>Atzera</translation>
    </message>
    <message>
        <source>Vuelve a la página anterior.</source>
        <translation>Aurreko orrira itzultzen da.</translation>
    </message>
    <message>
        <source>Salir</source>
        <extracomment>The stop sign&apos;s name for screen readers.</extracomment>
        <translation>Irten</translation>
    </message>
    <message>
        <source>La señal de Stop: deja el asistente.</source>
        <translation>Stop seinalea: morroitik irteten da.</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <extracomment>The words over the help sign, and their name for screen readers.</extracomment>
        <translation>Laguntza</translation>
    </message>
    <message>
        <source>Explica cómo se usa esta página (F1).</source>
        <translation>Orri hau nola erabiltzen den azaltzen du (F1).</translation>
    </message>
    <message>
        <source>No hay ayuda para esta página.</source>
        <translation>Orri honek ez du laguntzarik.</translation>
    </message>
    <message>
        <source>Volver</source>
        <extracomment>The word beside the lizard that leads back from the pages about the program, and the lizard&apos;s name for screen readers.</extracomment>
        <translation>Itzuli</translation>
    </message>
    <message>
        <source>Vuelve a la página de información.</source>
        <translation>Informazio-orrira itzultzen da.</translation>
    </message>
</context>
<context>
    <name>tornavela::QtPlatform</name>
    <message>
        <source>Aceptar</source>
        <comment>button</comment>
        <translation>Ados</translation>
    </message>
    <message>
        <source>Sí</source>
        <comment>button</comment>
        <translation>Bai</translation>
    </message>
    <message>
        <source>No</source>
        <comment>button</comment>
        <translation>Ez</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <comment>button</comment>
        <translation>Utzi</translation>
    </message>
    <message>
        <source>Vista previa</source>
        <translation>Aurrebista</translation>
    </message>
    <message>
        <source>Escuchar</source>
        <comment>button</comment>
        <extracomment>The file dialog&apos;s button that plays the sound file under the cursor.</extracomment>
        <translation>Entzun</translation>
    </message>
    <message>
        <source>Reproduce el sonido elegido.</source>
        <translation>Aukeratutako soinua erreproduzitzen du.</translation>
    </message>
    <message>
        <source>No se puede escuchar: falta el módulo de sonido del programa.</source>
        <translation>Ezin da entzun: programaren soinu-modulua falta da.</translation>
    </message>
    <message>
        <source>Sin vista previa</source>
        <translation>Aurrebistarik ez</translation>
    </message>
    <message>
        <source>No se puede grabar: falta el módulo de sonido del programa.</source>
        <translation>Ezin da grabatu: programaren soinu-modulua falta da.</translation>
    </message>
    <message>
        <source>Grabar un nombre</source>
        <translation>Grabatu izen bat</translation>
    </message>
</context>
<context>
    <name>tornavela::QuitReminder</name>
    <message>
        <source>La carpeta creada.</source>
        <translation>Sortutako karpeta.</translation>
    </message>
    <message>
        <source>Te recuerdo que en el proceso de ejecución del programa Tornavela se ha creado la carpeta:</source>
        <translation>Gogorarazten dizut Tornavela programa exekutatzean karpeta hau sortu dela:</translation>
    </message>
    <message>
        <source>Lo que has preparado queda guardado para la próxima vez.</source>
        <translation>Prestatu duzuna gordeta geratzen da hurrengo aldirako.</translation>
    </message>
    <message>
        <source>Quiero borrarla</source>
        <translation>Ezabatu nahi dut</translation>
    </message>
    <message>
        <source>Quiero dejarla</source>
        <translation>Gorde nahi dut</translation>
    </message>
    <message>
        <source>Borra la carpeta que ha creado el programa (a la papelera, si la hay) y termina.</source>
        <translation>Programak sortutako karpeta ezabatzen du (zakarrontzira, baldin badago) eta amaitzen du.</translation>
    </message>
    <message>
        <source>Deja la carpeta como está y termina.</source>
        <translation>Karpeta dagoen bezala uzten du eta amaitzen du.</translation>
    </message>
    <message>
        <source>La carpeta elegida ya existía y Tornavela no ha cambiado nada en ella. Lo que has preparado queda guardado para la próxima vez:</source>
        <translation>Aukeratutako karpeta lehendik bazegoen, eta Tornavelak ez du ezer aldatu bertan. Prestatu duzuna gordeta geratzen da hurrengo aldirako:</translation>
    </message>
    <message>
        <source>Tu carpeta, que sigue como estaba.</source>
        <translation>Zure karpeta, zegoen bezala.</translation>
    </message>
    <message>
        <source>No se ha podido borrar la carpeta. Puedes borrarla a mano; está en:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Ezin izan da karpeta ezabatu. Eskuz ezaba dezakezu; hemen dago:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>tornavela::RecordDialog</name>
    <message>
        <source>Pulsa «Grabar» y di el nombre.</source>
        <extracomment>&quot;Grabar&quot; is the name of the button that starts recording.</extracomment>
        <translation>Sakatu «Grabatu» eta esan izena.</translation>
    </message>
    <message>
        <source>Grabar</source>
        <comment>button</comment>
        <translation>Grabatu</translation>
    </message>
    <message>
        <source>Parar</source>
        <comment>button</comment>
        <translation>Gelditu</translation>
    </message>
    <message>
        <source>Escuchar</source>
        <comment>button</comment>
        <translation>Entzun</translation>
    </message>
    <message>
        <source>Grabar un nombre</source>
        <translation>Grabatu izen bat</translation>
    </message>
    <message>
        <source>Guardar</source>
        <comment>button</comment>
        <translation>Gorde</translation>
    </message>
    <message>
        <source>Descartar</source>
        <comment>button</comment>
        <translation>Baztertu</translation>
    </message>
    <message>
        <source>Grabando… Pulsa «Parar» al terminar.</source>
        <extracomment>&quot;Parar&quot; is the name of the button that stops recording.</extracomment>
        <translation>Grabatzen… Sakatu «Gelditu» amaitzean.</translation>
    </message>
    <message>
        <source>No se ha podido empezar a grabar: el micrófono no responde o lo está usando otro programa.</source>
        <translation>Ezin izan da grabatzen hasi: mikrofonoak ez du erantzuten, edo beste programa bat erabiltzen ari da.</translation>
    </message>
    <message>
        <source>Grabación de %1 s. Escúchala, guárdala o descártala.</source>
        <extracomment>%1 is the length of the recording in seconds.</extracomment>
        <translation>%1 s-ko grabazioa. Entzun, gorde edo baztertu.</translation>
    </message>
    <message>
        <source>No se encuentra ningún micrófono en este equipo.</source>
        <translation>Ez da mikrofonorik aurkitu ordenagailu honetan.</translation>
    </message>
    <message>
        <source>No se ha podido guardar la grabación en la carpeta temporal del sistema.</source>
        <translation>Ezin izan da grabazioa sistemaren aldi baterako karpetan gorde.</translation>
    </message>
</context>
<context>
    <name>tornavela::RequirementsPage</name>
    <message>
        <source>Para esta actividad necesitas:</source>
        <translation>Jarduera honetarako hau behar duzu:</translation>
    </message>
    <message>
        <source>fotos o dibujos de esos objetos.</source>
        <extracomment>Follows the chosen count, shown before it: &quot;cuatro fotos o dibujos...&quot;.</extracomment>
        <translation>argazki edo marrazki, objektu horienak.</translation>
    </message>
    <message>
        <source>grabaciones de voz con los</source>
        <extracomment>Follows the chosen count, shown before it, and goes on in the next line&apos;s &quot;nombres de esos objetos.&quot;: &quot;cuatro grabaciones de voz con los / nombres...&quot;.</extracomment>
        <translation>ahots-grabazio, objektu horien</translation>
    </message>
    <message>
        <source>nombres de esos objetos.</source>
        <extracomment>Ends the line &quot;grabaciones de voz con los&quot; above it.</extracomment>
        <translation>izenekin.</translation>
    </message>
    <message>
        <source>Sirven las fotos y las grabaciones tal como las hace el móvil, o los ejemplos que vienen con Tornavela, en la carpeta:</source>
        <translation>Mugikorrak egiten dituen bezala balio dute argazkiek eta grabazioek, baita Tornavelarekin datozen adibideek ere, karpeta honetan:</translation>
    </message>
    <message>
        <source>Más información</source>
        <translation>Informazio gehiago</translation>
    </message>
    <message>
        <source>Los formatos de imagen y sonido admitidos.</source>
        <translation>Onartutako irudi- eta soinu-formatuak.</translation>
    </message>
    <message>
        <source>La carpeta de los ejemplos.</source>
        <translation>Adibideen karpeta.</translation>
    </message>
</context>
<context>
    <name>tornavela::ResourcesHelpPage</name>
    <message>
        <source>Cómo se llenan las filas</source>
        <translation>Errenkadak nola bete</translation>
    </message>
    <message>
        <source>Cada fila es un nombre: su imagen, su sonido y el nombre escrito.</source>
        <translation>Errenkada bakoitza izen bat da: haren irudia, haren soinua eta izen idatzia.</translation>
    </message>
    <message>
        <source>Lo que agregas llena las primeras filas a las que les falta eso. Lo que eliminas deja un hueco en su fila; las demás filas no se mueven.</source>
        <translation>Gehitzen duzuna falta zaien lehen errenkadetan sartzen da. Kentzen duzunak hutsune bat uzten du; beste errenkadak ez dira mugitzen.</translation>
    </message>
    <message>
        <source>También puedes arrastrar fotos, grabaciones o una carpeta entera sobre las filas.</source>
        <translation>Argazkiak, grabazioak edo karpeta oso bat ere arrasta ditzakezu errenkadetara.</translation>
    </message>
    <message>
        <source>Para corregir un nombre, haz doble clic sobre él o pulsa F2 o Intro.</source>
        <translation>Izen bat zuzentzeko, egin klik bikoitza haren gainean edo sakatu F2 edo Intro.</translation>
    </message>
    <message>
        <source>Para mover filas, arrástralas o pulsa Alt+Arriba y Alt+Abajo. Supr las quita.</source>
        <translation>Errenkadak mugitzeko: arrastatu, edo Alt+Gora eta Alt+Behera. Kentzeko: Supr.</translation>
    </message>
    <message>
        <source>El menú de la fila (botón derecho o tecla de menú) cambia su imagen o su sonido. «Voz» pone el nombre dicho por el ordenador; «Grabar», dicho con tu voz.</source>
        <extracomment>«Voz» and «Grabar» are the buttons a row without a sound shows (tornavela::RowTable): write them as they are translated there.</extracomment>
        <translation>Errenkadaren menuak (eskuineko botoia edo menu-tekla) irudia edo soinua aldatzen du. «Ahotsa»: izena ordenagailuaren ahotsez; «Grabatu»: zure ahotsez.</translation>
    </message>
    <message>
        <source>Si hay más filas que nombres, las que sobran se guardan aparte, marcadas: no se borran ni entran en el paquete.</source>
        <translation>Izenak baino errenkada gehiago badaude, soberan daudenak aparte gordetzen dira, markatuta: ez dira ezabatzen, eta ez dira paketean sartzen.</translation>
    </message>
    <message>
        <source>Vuelve a las filas.</source>
        <translation>Errenkadetara itzultzen da.</translation>
    </message>
</context>
<context>
    <name>tornavela::ResourcesPage</name>
    <message>
        <source>naranja.gif</source>
        <comment>example of a picture&apos;s file name, named as the example name</comment>
        <translation>laranja.gif</translation>
    </message>
    <message>
        <source>naranja.wav</source>
        <comment>example of a sound&apos;s file name, named as the example name</comment>
        <translation>laranja.wav</translation>
    </message>
    <message>
        <source>NARANJA</source>
        <comment>example of a name, as the teacher writes names</comment>
        <translation>LARANJA</translation>
    </message>
    <message>
        <source>Cambiar la imagen de la fila…</source>
        <translation>Aldatu errenkadaren irudia…</translation>
    </message>
    <message>
        <source>Cambiar el sonido de la fila…</source>
        <translation>Aldatu errenkadaren soinua…</translation>
    </message>
    <message>
        <source>Subir las filas (Alt+Arriba)</source>
        <translation>Igo errenkadak (Alt+Gora)</translation>
    </message>
    <message>
        <source>Bajar las filas (Alt+Abajo)</source>
        <translation>Jaitsi errenkadak (Alt+Behera)</translation>
    </message>
    <message>
        <source>Quitar las filas (Supr)</source>
        <translation>Kendu errenkadak (Supr)</translation>
    </message>
    <message>
        <source>Especifica los archivos a cargar agregándolos a las listas siguientes. Ejemplo:</source>
        <translation>Zehaztu kargatu beharreko fitxategiak, beheko zerrendetan gehituta. Adibidea:</translation>
    </message>
    <message>
        <source>IMÁGENES</source>
        <translation>IRUDIAK</translation>
    </message>
    <message>
        <source>SONIDOS</source>
        <translation>SOINUAK</translation>
    </message>
    <message>
        <source>TEXTOS</source>
        <translation>TESTUAK</translation>
    </message>
    <message>
        <source>Imágenes, sonidos y nombres</source>
        <translation>Irudiak, soinuak eta izenak</translation>
    </message>
    <message>
        <source>Una fila por nombre. F2 corrige el nombre, Intro muestra la imagen o toca el sonido, Alt+Arriba y Alt+Abajo mueven las filas, Supr las quita; el menú de la fila cambia su imagen o su sonido. Se pueden arrastrar aquí fotos, grabaciones o una carpeta entera.</source>
        <translation>Errenkada bat izen bakoitzeko. F2 teklak izena zuzentzen du, Intro teklak irudia erakusten du edo soinua jotzen du, Alt+Gora eta Alt+Behera teklek errenkadak mugitzen dituzte, Supr teklak kendu egiten ditu; errenkadaren menuak haren irudia edo soinua aldatzen du. Argazkiak, grabazioak edo karpeta oso bat arrasta daitezke hona.</translation>
    </message>
    <message>
        <source>Elige imágenes para las filas que no tienen, convertidas para el reproductor si hace falta.</source>
        <translation>Aukeratu irudiak irudirik ez duten errenkadetarako; behar izanez gero, erreproduzitzailerako bihurtzen dira.</translation>
    </message>
    <message>
        <source>Quita la imagen de las filas seleccionadas; las filas se quedan.</source>
        <translation>Hautatutako errenkaden irudia kentzen du; errenkadak geratu egiten dira.</translation>
    </message>
    <message>
        <source>Elige sonidos para las filas que no tienen, convertidos para el reproductor si hace falta. Una fila sin sonido ofrece la voz del ordenador y grabar.</source>
        <translation>Aukeratu soinuak soinurik ez duten errenkadetarako; behar izanez gero, erreproduzitzailerako bihurtzen dira. Soinurik gabeko errenkadak ordenagailuaren ahotsa eta grabatzeko aukera eskaintzen ditu.</translation>
    </message>
    <message>
        <source>Quita el sonido de las filas seleccionadas; las filas se quedan.</source>
        <translation>Hautatutako errenkaden soinua kentzen du; errenkadak geratu egiten dira.</translation>
    </message>
    <message>
        <source>Escribe un nombre para la primera fila que no tiene, tal y como se verá en las actividades.</source>
        <translation>Idatzi izen bat izenik ez duen lehen errenkadarako, jardueretan ikusiko den bezala.</translation>
    </message>
    <message>
        <source>Quita el nombre de las filas seleccionadas; las filas se quedan.</source>
        <translation>Hautatutako errenkaden izena kentzen du; errenkadak geratu egiten dira.</translation>
    </message>
    <message>
        <source>Elige una carpeta: sus imágenes y sus sonidos se emparejan por el nombre del archivo (gato.jpg con gato.m4a) y cada pareja llena una fila con ese nombre.</source>
        <translation>Aukeratu karpeta bat: haren irudiak eta soinuak fitxategi-izenaren arabera parekatzen dira (katua.jpg eta katua.m4a), eta bikote bakoitzak errenkada bat betetzen du izen horrekin.</translation>
    </message>
    <message>
        <source>Decir «%1» con la voz del ordenador</source>
        <translation>Esan «%1» ordenagailuaren ahotsarekin</translation>
    </message>
    <message>
        <source>Decir el nombre con la voz del ordenador (en una fila con nombre)</source>
        <translation>Esan izena ordenagailuaren ahotsarekin (izena duen errenkada batean)</translation>
    </message>
    <message>
        <source>Grabar «%1» con mi voz…</source>
        <translation>Grabatu «%1» nire ahotsarekin…</translation>
    </message>
    <message>
        <source>Grabar el nombre con mi voz (en una fila con nombre)</source>
        <translation>Grabatu izena nire ahotsarekin (izena duen errenkada batean)</translation>
    </message>
    <message numerus="yes">
        <source>Se han convertido para que el reproductor las muestre:
%1</source>
        <translation>
            <numerusform>Erreproduzitzaileak erakuts dezan bihurtu da:
%1</numerusform>
            <numerusform>Erreproduzitzaileak erakuts ditzan bihurtu dira:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Se han convertido para que el reproductor los toque:
%1</source>
        <translation>
            <numerusform>Erreproduzitzaileak jo dezan bihurtu da:
%1</numerusform>
            <numerusform>Erreproduzitzaileak jo ditzan bihurtu dira:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Se ha añadido 1 fila con imagen y sonido.</source>
        <translation>Irudia eta soinua dituen errenkada bat gehitu da.</translation>
    </message>
    <message numerus="yes">
        <source>Se han añadido %n filas con imagen y sonido.</source>
        <translation>
            <numerusform>Irudia eta soinua dituen errenkada bat gehitu da.</numerusform>
            <numerusform>Irudia eta soinua dituzten %n errenkada gehitu dira.</numerusform>
        </translation>
    </message>
    <message>
        <source>Se ha añadido 1 fila solo con imagen.</source>
        <translation>Irudia bakarrik duen errenkada bat gehitu da.</translation>
    </message>
    <message numerus="yes">
        <source>Se han añadido %n filas solo con imagen.</source>
        <translation>
            <numerusform>Irudia bakarrik duen errenkada bat gehitu da.</numerusform>
            <numerusform>Irudia bakarrik duten %n errenkada gehitu dira.</numerusform>
        </translation>
    </message>
    <message>
        <source>Se ha añadido 1 fila solo con sonido.</source>
        <translation>Soinua bakarrik duen errenkada bat gehitu da.</translation>
    </message>
    <message numerus="yes">
        <source>Se han añadido %n filas solo con sonido.</source>
        <translation>
            <numerusform>Soinua bakarrik duen errenkada bat gehitu da.</numerusform>
            <numerusform>Soinua bakarrik duten %n errenkada gehitu dira.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n con imagen y sonido</source>
        <comment>rows added</comment>
        <translation>
            <numerusform>%n irudiarekin eta soinuarekin</numerusform>
            <numerusform>%n irudiarekin eta soinuarekin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n solo con imagen</source>
        <comment>rows added</comment>
        <translation>
            <numerusform>%n irudiarekin soilik</numerusform>
            <numerusform>%n irudiarekin soilik</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n solo con sonido</source>
        <comment>rows added</comment>
        <translation>
            <numerusform>%n soinuarekin soilik</numerusform>
            <numerusform>%n soinuarekin soilik</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the kinds of rows added, one after the other</comment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>Se han añadido %n filas: %1.</source>
        <translation>
            <numerusform>Errenkada bat gehitu da: %1.</numerusform>
            <numerusform>%n errenkada gehitu dira: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cada fila se llama como sus archivos; si un nombre no está bien, corrígelo con doble clic o F2.</source>
        <translation>Errenkada bakoitzak bere fitxategien izena du; izenen bat ondo ez badago, zuzendu klik bikoitzarekin edo F2 teklarekin.</translation>
    </message>
    <message>
        <source>En la carpeta «%1» no hay imágenes ni sonidos.</source>
        <translation>«%1» karpetan ez dago ez irudirik ez soinurik.</translation>
    </message>
    <message>
        <source>Las carpetas que hay dentro de otra no se miran: añade cada una aparte.</source>
        <translation>Beste karpeta baten barruan dauden karpetak ez dira begiratzen: gehitu bakoitza bere aldetik.</translation>
    </message>
    <message>
        <source>Se ha dejado %1, que no es una imagen ni un sonido.</source>
        <translation>%1 alde batera utzi da, ez baita ez irudia ez soinua.</translation>
    </message>
    <message numerus="yes">
        <source>Se han dejado %1, que no son imágenes ni sonidos.</source>
        <translation>
            <numerusform>%1 alde batera utzi da, ez baita ez irudia ez soinua.</numerusform>
            <numerusform>%1 alde batera utzi dira, ez baitira ez irudiak ez soinuak.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Se han dejado %n archivos que no son imágenes ni sonidos.</source>
        <translation>
            <numerusform>Irudia edo soinua ez den fitxategi bat alde batera utzi da.</numerusform>
            <numerusform>Irudiak edo soinuak ez diren %n fitxategi alde batera utzi dira.</numerusform>
        </translation>
    </message>
    <message>
        <source>Elige la carpeta de las fotos y las grabaciones</source>
        <translation>Aukeratu argazkien eta grabazioen karpeta</translation>
    </message>
    <message>
        <source>No se ha podido guardar «%1» en el borrador: %2</source>
        <translation>Ezin izan da «%1» zirriborroan gorde: %2</translation>
    </message>
    <message>
        <source>%1 → %2: %3.</source>
        <comment>a picked file, the player&apos;s copy of it and what was done to it</comment>
        <translation>%1 → %2: %3.</translation>
    </message>
    <message>
        <source>Escribe el nombre de la persona o el objeto tal y como deseas que aparezca en las actividades</source>
        <translation>Idatzi pertsonaren edo objektuaren izena, jardueretan agertzea nahi duzun bezala</translation>
    </message>
    <message>
        <source>Nombre</source>
        <comment>title of the prompt for a new name</comment>
        <translation>Izena</translation>
    </message>
    <message>
        <source>¿Quieres quitar la fila %1 con su imagen, su sonido y su nombre?</source>
        <translation>%1. errenkada kendu nahi duzu, bere irudi, soinu eta izenarekin?</translation>
    </message>
    <message numerus="yes">
        <source>¿Quieres quitar las filas %1 con su imagen, su sonido y su nombre?</source>
        <translation>
            <numerusform>%1. errenkada kendu nahi duzu, bere irudi, soinu eta izenarekin?</numerusform>
            <numerusform>%1 errenkadak kendu nahi dituzu, beren irudi, soinu eta izenekin?</numerusform>
        </translation>
    </message>
    <message>
        <source>No hay ningún programa en este equipo que toque «%1»; el reproductor de actividades sí lo tocará.</source>
        <translation>Ordenagailu honetan ez dago «%1» jotzen duen programarik; jardueren erreproduzitzaileak, ordea, joko du.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <comment>a name and how its sound was made</comment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>No se puede grabar: la carpeta temporal del sistema no admite archivos nuevos (%1).</source>
        <translation>Ezin da grabatu: sistemaren aldi baterako karpetak ez du fitxategi berririk onartzen (%1).</translation>
    </message>
    <message>
        <source>%1: grabado con tu voz.</source>
        <translation>%1: zure ahotsarekin grabatua.</translation>
    </message>
    <message>
        <source>Fila %1: %2.</source>
        <comment>a row and what it lacks</comment>
        <translation>%1. errenkada: %2.</translation>
    </message>
    <message>
        <source>Fila %1: no hay nada todavía.</source>
        <translation>%1. errenkada: ez dago ezer oraindik.</translation>
    </message>
    <message>
        <source>Filas %1 a %2: no hay nada todavía.</source>
        <translation>%1.–%2. errenkadak: ez dago ezer oraindik.</translation>
    </message>
    <message>
        <source>¿Quieres hacer el paquete con todas las filas?</source>
        <translation>Paketea errenkada guztiekin egin nahi duzu?</translation>
    </message>
    <message>
        <source>¿Quieres hacer el paquete con las filas completas? Las demás quedarán aparte, sin perderse.</source>
        <translation>Paketea errenkada osatuekin egin nahi duzu? Gainerakoak aparte geratuko dira, galdu gabe.</translation>
    </message>
    <message>
        <source>¿Quieres que el paquete sea de %1 nombres, con todas las filas?</source>
        <translation>Paketea %1 izenekoa izatea nahi duzu, errenkada guztiekin?</translation>
    </message>
    <message>
        <source>¿Quieres que el paquete sea de %1 nombres, con las filas completas? Las demás quedarán aparte, sin perderse.</source>
        <translation>Paketea %1 izenekoa izatea nahi duzu, errenkada osatuekin? Gainerakoak aparte geratuko dira, galdu gabe.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>why the count is offered, then the offer</comment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Tienes %n filas completas y el paquete es de %1 nombres.</source>
        <translation>
            <numerusform>Errenkada osatu bat duzu, eta paketea %1 izenekoa da.</numerusform>
            <numerusform>%n errenkada osatu dituzu, eta paketea %1 izenekoa da.</numerusform>
        </translation>
    </message>
    <message>
        <source>Para un paquete de %1 nombres falta algo:
%2</source>
        <translation>%1 izeneko pakete baterako zerbait falta da:
%2</translation>
    </message>
    <message numerus="yes">
        <source>%1

Tienes %n filas completas.</source>
        <translation>
            <numerusform>%1

Errenkada osatu bat duzu.</numerusform>
            <numerusform>%1

%n errenkada osatu dituzu.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tornavela::RowTable</name>
    <message>
        <source>(sin imagen)</source>
        <translation>(irudirik gabe)</translation>
    </message>
    <message>
        <source>Fila %1: sin imagen</source>
        <translation>%1. errenkada: irudirik gabe</translation>
    </message>
    <message>
        <source>Imagen de la fila %1: %2</source>
        <translation>%1. errenkadaren irudia: %2</translation>
    </message>
    <message>
        <source>Fila %1: sin sonido</source>
        <translation>%1. errenkada: soinurik gabe</translation>
    </message>
    <message>
        <source>Doble clic o Intro para escucharlo.</source>
        <translation>Klik bikoitza edo Intro entzuteko.</translation>
    </message>
    <message>
        <source>Sonido de la fila %1: %2</source>
        <translation>%1. errenkadaren soinua: %2</translation>
    </message>
    <message>
        <source>Fila %1: sin nombre</source>
        <translation>%1. errenkada: izenik gabe</translation>
    </message>
    <message>
        <source>Aparte: no entra en el paquete de este número de nombres. No se pierde.</source>
        <translation>Aparte: ez da sartzen izen kopuru honetako paketean. Ez da galtzen.</translation>
    </message>
    <message>
        <source>Aparte: no entra en el paquete.</source>
        <translation>Aparte: ez da paketean sartzen.</translation>
    </message>
    <message>
        <source>Fila %1</source>
        <translation>%1. errenkada</translation>
    </message>
    <message>
        <source>Voz</source>
        <comment>button: the row&apos;s name said by the computer&apos;s voice</comment>
        <extracomment>The help page on the rows (tornavela::ResourcesHelpPage) names this button.</extracomment>
        <translation>Ahotsa</translation>
    </message>
    <message>
        <source>Decir «%1» con la voz del ordenador</source>
        <translation>Esan «%1» ordenagailuaren ahotsarekin</translation>
    </message>
    <message>
        <source>Decir el nombre de esta fila (escríbelo antes) con la voz del ordenador</source>
        <translation>Esan errenkada honen izena (idatzi lehenago) ordenagailuaren ahotsarekin</translation>
    </message>
    <message>
        <source>Grabar</source>
        <comment>button: the row&apos;s name recorded with the teacher&apos;s voice</comment>
        <extracomment>The help page on the rows (tornavela::ResourcesHelpPage) names this button.</extracomment>
        <translation>Grabatu</translation>
    </message>
    <message>
        <source>Grabar «%1» con mi voz…</source>
        <translation>Grabatu «%1» nire ahotsarekin…</translation>
    </message>
    <message>
        <source>Grabar el nombre de esta fila (escríbelo antes) con mi voz…</source>
        <translation>Grabatu errenkada honen izena (idatzi lehenago) nire ahotsarekin…</translation>
    </message>
</context>
<context>
    <name>tornavela::SplashPage</name>
    <message>
        <source>Licencia GPL-3.0+</source>
        <translation>GPL-3.0+ lizentzia</translation>
    </message>
    <message>
        <source>Muestra los créditos de Tornavela.</source>
        <translation>Tornavelaren kredituak erakusten ditu.</translation>
    </message>
</context>
<context>
    <name>tornavela::TextLists</name>
    <message>
        <source>%1, %2</source>
        <comment>all but the last two items of a list</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 y %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 eta %2</translation>
    </message>
    <message>
        <source>«%1»</source>
        <comment>a name or a file quoted in a sentence</comment>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>tornavela::Wizard</name>
    <message>
        <source>Lo que quedó guardado la última vez había sido cambiado fuera de Tornavela, así que no se ha usado: queda apartado, sin tocar, en %1.</source>
        <translation>Azken aldian gordetakoa Tornavelatik kanpo aldatu zen; beraz, ez da erabili: aparte geratzen da, ukitu gabe, hemen: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Tienes un paquete a medio preparar: «%1», %n nombres. ¿Quieres seguir con él?</source>
        <translation>
            <numerusform>Erdi prestatutako pakete bat duzu: «%1», izen bat. Harekin jarraitu nahi duzu?</numerusform>
            <numerusform>Erdi prestatutako pakete bat duzu: «%1», %n izen. Harekin jarraitu nahi duzu?</numerusform>
        </translation>
    </message>
    <message>
        <source>Tienes un paquete a medio preparar: «%1», %2 nombres. ¿Quieres seguir con él?</source>
        <extracomment>%2 is the number of names in words, as chosen on the names-count page.</extracomment>
        <translation>Erdi prestatutako pakete bat duzu: «%1», %2 izen. Harekin jarraitu nahi duzu?</translation>
    </message>
    <message>
        <source>No se puede guardar lo que llevas preparado en %1. Puedes seguir, pero si el programa se cierra antes de crear el paquete, se perderá.</source>
        <translation>Ezin da gorde orain arte prestatu duzuna hemen: %1. Jarrai dezakezu, baina programa paketea sortu aurretik ixten bada, galdu egingo da.</translation>
    </message>
</context>
</TS>
