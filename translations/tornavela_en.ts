<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>tornavela::AboutPlayerPage</name>
    <message>
        <source>Qué es Zuvo 3.0</source>
        <translation>What is Zuvo 3.0?</translation>
    </message>
    <message>
        <source>Zuvo 3.0 es un programa que permite ejecutar actividades multimedia creadas con unas características particulares.</source>
        <translation>Zuvo 3.0 is a program that runs multimedia activities made in a particular way.</translation>
    </message>
    <message>
        <source>Según sus autores, Zuvo 3.0 es &quot;una plataforma para desarrollar y realizar actividades educativas que aprovecha las posibilidades del entorno Windows, y cuyo objetivo principal es ofrecer a los profesionales de la educación una herramienta con la que preparar distintos tipos de actividades para sus alumnos, facilitando la integración de recursos gráficos, textuales, sonoros y musicales&quot;.</source>
        <translation>According to its authors, Zuvo 3.0 is “a platform for developing and carrying out educational activities that makes use of the possibilities of the Windows environment, and whose main aim is to offer education professionals a tool for preparing different kinds of activities for their students, making it easy to combine graphic, text, sound and music resources”.</translation>
    </message>
</context>
<context>
    <name>tornavela::AboutProgramPage</name>
    <message>
        <source>Qué es Tornavela</source>
        <translation>What is Tornavela?</translation>
    </message>
    <message>
        <source>Tornavela automatiza la creación de un paquete de actividades que se ejecutará con Zuvo 3.0.</source>
        <translation>Tornavela automatically creates an activity package for Zuvo 3.0.</translation>
    </message>
    <message>
        <source>Este paquete de actividades está pensado para trabajar los nombres y está formado por:</source>
        <translation>This activity package is designed for working on names and is made up of:</translation>
    </message>
    <message>
        <source>1.- Actividades para mostrar el nombre de los objetos o personas a nivel oral.</source>
        <translation>1. Activities to show the name of objects or people in spoken form.</translation>
    </message>
    <message>
        <source>2.- Actividades para relacionar el nombre que se escucha con el objeto o persona.</source>
        <translation>2. Activities to match the spoken name with the object or person.</translation>
    </message>
    <message>
        <source>3.- Actividades para mostrar el nombre de los objetos o personas a nivel escrito.</source>
        <translation>3. Activities to show the name of objects or people in written form.</translation>
    </message>
    <message>
        <source>4.- Actividades para relacionar el nombre escrito con el objeto o persona.</source>
        <translation>4. Activities to match the written name with the object or person.</translation>
    </message>
    <message>
        <source>mostrar el nombre</source>
        <comment>words of item 1</comment>
        <extracomment>Underlined in item &quot;1.- Actividades para mostrar el nombre...&quot;: must be written there exactly as here.</extracomment>
        <translation>show the name</translation>
    </message>
    <message>
        <source>nivel oral.</source>
        <extracomment>Underlined at the end of item &quot;1.- Actividades para mostrar el nombre...&quot;: must be written there exactly as here.</extracomment>
        <translation>spoken form.</translation>
    </message>
    <message>
        <source>relacionar el nombre que se escucha</source>
        <extracomment>Underlined in item &quot;2.- Actividades para relacionar el nombre que se escucha...&quot;: must be written there exactly as here.</extracomment>
        <translation>match the spoken name</translation>
    </message>
    <message>
        <source>mostrar el nombre</source>
        <comment>words of item 3</comment>
        <extracomment>Underlined in item &quot;3.- Actividades para mostrar el nombre...&quot;: must be written there exactly as here.</extracomment>
        <translation>show the name</translation>
    </message>
    <message>
        <source>nivel escrito.</source>
        <extracomment>Underlined at the end of item &quot;3.- Actividades para mostrar el nombre...&quot;: must be written there exactly as here.</extracomment>
        <translation>written form.</translation>
    </message>
    <message>
        <source>relacionar el nombre escrito</source>
        <extracomment>Underlined in item &quot;4.- Actividades para relacionar el nombre escrito...&quot;: must be written there exactly as here.</extracomment>
        <translation>match the written name</translation>
    </message>
</context>
<context>
    <name>tornavela::BuildPage</name>
    <message>
        <source>Presione el botón &quot;Adelante&quot; para iniciar el proceso.</source>
        <extracomment>&quot;Adelante&quot; is the name of the page&apos;s forward arrow.</extracomment>
        <translation>Click the “Next” button to start.</translation>
    </message>
    <message>
        <source>La creación del paquete de actividades puede tardar unos instantes.</source>
        <translation>Creating the activity package may take a few moments.</translation>
    </message>
    <message>
        <source>Pide el nombre del paquete de actividades.</source>
        <translation>Asks for the name of the activity package.</translation>
    </message>
    <message>
        <source>El asistente de Zuvo ya tiene todos los datos necesarios para crear su nuevo paquete de actividades: %1</source>
        <translation>The Zuvo wizard now has everything it needs to create your new activity package: %1</translation>
    </message>
    <message>
        <source>El asistente de Zuvo ya tiene todos los datos necesarios para modificar su paquete de actividades: %1. Se reemplazará el paquete anterior.</source>
        <translation>The Zuvo wizard now has everything it needs to change your activity package: %1. The previous package will be replaced.</translation>
    </message>
    <message>
        <source>El asistente de Zuvo ya tiene todos los datos necesarios para modificar su paquete de actividades: %1. Se reemplazará el paquete anterior, «%2».</source>
        <translation>The Zuvo wizard now has everything it needs to change your activity package: %1. The previous package, “%2”, will be replaced.</translation>
    </message>
    <message>
        <source>Utiliza solamente letras, ocho como máximo. No utilices acentos.</source>
        <translation>Use only letters, eight at most. Do not use accents.</translation>
    </message>
    <message>
        <source>Nombre del paquete</source>
        <translation>Package name</translation>
    </message>
    <message numerus="yes">
        <source>La carpeta ya contiene los paquetes %1. ¿Quieres reemplazarlos?</source>
        <comment>%1 is one package&apos;s index file or a list of them</comment>
        <translation>
            <numerusform>The folder already contains the package %1. Do you want to replace it?</numerusform>
            <numerusform>The folder already contains the packages %1. Do you want to replace them?</numerusform>
        </translation>
    </message>
    <message>
        <source>No se ha elegido el número de nombres.</source>
        <translation>The number of names has not been chosen.</translation>
    </message>
</context>
<context>
    <name>tornavela::CompletionPage</name>
    <message>
        <source>La creación del paquete de actividades se ha completado.</source>
        <translation>The activity package is ready.</translation>
    </message>
    <message>
        <source>El paquete de actividades%1ha sido creado en:</source>
        <extracomment>%1 is a run of blanks over which the package&apos;s name and &quot;.pac&quot; are shown, at a fixed place: the words before it must stay short.</extracomment>
        <translation>The activity package%1has been created in:</translation>
    </message>
    <message>
        <source>Si quieres ver las actividades que has creado pulsa &quot;Adelante&quot;, en caso contrario pulsa &quot;Stop&quot;.</source>
        <extracomment>&quot;Adelante&quot; and &quot;Stop&quot; name the page&apos;s forward arrow and its stop sign.</extracomment>
        <translation>If you want to see the activities you have created, click “Next”; if not, click “Stop”.</translation>
    </message>
    <message>
        <source>El paquete de actividades creado.</source>
        <translation>The activity package you created.</translation>
    </message>
    <message>
        <source>Probar el paquete en el navegador</source>
        <extracomment>The message shown when no program opens packages quotes these words.</extracomment>
        <translation>Try the package in the browser</translation>
    </message>
    <message>
        <source>Abre las actividades en el navegador, para verlas como las jugarán los niños.</source>
        <translation>Opens the activities in the browser, so that you see them as the children will play them.</translation>
    </message>
    <message>
        <source>Guardar para tabletas</source>
        <translation>Save for tablets</translation>
    </message>
    <message>
        <source>Guarda las actividades como página web en una carpeta, por ejemplo en una memoria USB.</source>
        <translation>Saves the activities as a web page in a folder, for example on a USB drive.</translation>
    </message>
    <message>
        <source>Guardar para Moodle</source>
        <translation>Save for Moodle</translation>
    </message>
    <message>
        <source>Guarda las actividades como paquete SCORM, para subirlas a Moodle o a otra plataforma escolar.</source>
        <translation>Saves the activities as a SCORM package, to upload to Moodle or another school platform.</translation>
    </message>
    <message>
        <source>Guardar en un solo archivo</source>
        <translation>Save as a single file</translation>
    </message>
    <message>
        <source>Guarda las actividades en un único archivo que puedes enviar a las familias por correo o mensajería; se abre sin conexión, también en el móvil.</source>
        <translation>Saves the activities in a single file that you can send to families by email or a messaging app; it opens without an internet connection, on phones too.</translation>
    </message>
    <message>
        <source>Abre el paquete de actividades y termina el asistente.</source>
        <translation>Opens the activity package and closes the wizard.</translation>
    </message>
    <message>
        <source>El paquete creado tiene problemas:</source>
        <extracomment>The reasons follow, one a line.</extracomment>
        <translation>The package you created has problems:</translation>
    </message>
    <message>
        <source>En este equipo no hay ningún programa que abra los paquetes &quot;.pac&quot;: las actividades no se pueden ver desde aquí. Puedes verlas con «Probar el paquete en el navegador».<byte value="xd"/>
<byte value="xd"/>
El paquete está en:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
¿Quieres verlo en el administrador de archivos?</source>
        <extracomment>%1 is the package&apos;s path. The words in «» must be the link &quot;Probar el paquete en el navegador&quot; of the same page.</extracomment>
        <translation>There is no program on this computer that opens “.pac” packages, so the activities cannot be shown from here. You can see them with “Try the package in the browser”.<byte value="xd"/>
<byte value="xd"/>
The package is here:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Do you want to see it in the file manager?</translation>
    </message>
    <message>
        <source>No se ha podido abrir el administrador de archivos. El paquete está en:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>The file manager could not be opened. The package is here:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>No se ha podido preparar la versión web del paquete:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>The web version of the package could not be prepared:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Falta el sonido «%1»: no se ha podido convertir de MIDI.</source>
        <translation>The sound “%1” is missing: it could not be converted from MIDI.</translation>
    </message>
    <message>
        <source>En este equipo no hay ningún navegador para probar el paquete.<byte value="xd"/>
<byte value="xd"/>
La versión web está en:<byte value="xd"/>
%1</source>
        <translation>There is no web browser on this computer to try the package.<byte value="xd"/>
<byte value="xd"/>
The web version is here:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Elige dónde guardar las actividades para tabletas</source>
        <translation>Choose where to save the activities for tablets</translation>
    </message>
    <message>
        <source>Las actividades están en la carpeta:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
En la tableta, abre «index.html» con el navegador; no hace falta conexión.</source>
        <extracomment>A note for each sound the web version lacks may follow, one a line.</extracomment>
        <translation>The activities are in the folder:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
On the tablet, open “index.html” in the browser; no internet connection is needed.</translation>
    </message>
    <message>
        <source>Ya hay un archivo «%1» en esa carpeta que no ha hecho Tornavela. ¿Quieres reemplazarlo?</source>
        <translation>That folder already has a file “%1” that Tornavela did not make. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Guardar para Moodle u otra plataforma escolar</source>
        <translation>Save for Moodle or another school platform</translation>
    </message>
    <message>
        <source>Paquete SCORM</source>
        <translation>SCORM package</translation>
    </message>
    <message>
        <source>El paquete SCORM está en:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Súbelo a Moodle o a tu plataforma como paquete SCORM: anota quién lo termina y sus aciertos a la primera.</source>
        <extracomment>A note for each sound the web version lacks may follow, one a line.</extracomment>
        <translation>The SCORM package is here:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Upload it to Moodle or to your platform as a SCORM package: it records who finishes it and how many answers each child gets right on the first attempt.</translation>
    </message>
    <message>
        <source>Guardar las actividades en un solo archivo</source>
        <translation>Save the activities as a single file</translation>
    </message>
    <message>
        <source>Página web</source>
        <translation>Web page</translation>
    </message>
    <message>
        <source>Las actividades están en el archivo:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Envíalo a las familias por correo o mensajería: se abre con el navegador, sin conexión, también en el móvil.</source>
        <extracomment>A note for each sound the web version lacks may follow, one a line.</extracomment>
        <translation>The activities are in the file:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Send it to families by email or a messaging app: it opens in the browser, without an internet connection, on phones too.</translation>
    </message>
</context>
<context>
    <name>tornavela::CountWords</name>
    <message>
        <source>dos</source>
        <translation>two</translation>
    </message>
    <message>
        <source>tres</source>
        <translation>three</translation>
    </message>
    <message>
        <source>cuatro</source>
        <translation>four</translation>
    </message>
    <message>
        <source>seis</source>
        <translation>six</translation>
    </message>
    <message>
        <source>ocho</source>
        <translation>eight</translation>
    </message>
    <message>
        <source>nueve</source>
        <translation>nine</translation>
    </message>
    <message>
        <source>diez</source>
        <translation>ten</translation>
    </message>
    <message>
        <source>doce</source>
        <translation>twelve</translation>
    </message>
</context>
<context>
    <name>tornavela::CreditsBox</name>
    <message>
        <source>Software libre: GPL-3.0 o posterior</source>
        <translation>Free software: GPL-3.0 or later</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Licencia GPL-3.0 o posterior</source>
        <translation>Licence: GPL-3.0 or later</translation>
    </message>
    <message>
        <source>Abre el texto de la licencia.</source>
        <translation>Opens the text of the licence.</translation>
    </message>
    <message>
        <source>V %1</source>
        <extracomment>Short for &quot;Versión&quot; beside the logo.</extracomment>
        <translation>V %1</translation>
    </message>
    <message>
        <source>Equipo Tornavela, 2026</source>
        <translation>The Tornavela team, 2026</translation>
    </message>
    <message>
        <source>No se ha podido abrir el texto de la licencia. Está en:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>The text of the licence could not be opened. It is here:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Licencia</source>
        <comment>title of the message</comment>
        <translation>Licence</translation>
    </message>
</context>
<context>
    <name>tornavela::DestinationPage</name>
    <message>
        <source>Carpeta elegida</source>
        <translation>Chosen folder</translation>
    </message>
    <message>
        <source>La carpeta de destino.</source>
        <translation>The destination folder.</translation>
    </message>
    <message>
        <source>%1 ya existe, por ello la carpeta por defecto se llamará:<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <extracomment>%1 is the default folder, taken; %2 the numbered folder made instead.</extracomment>
        <translation>%1 already exists, so the default folder will be called:<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>No se puede crear la carpeta por defecto: ya existen %1 y todas sus variantes numeradas, de %2 a %3 y %4.<byte value="xd"/>
Por favor, selecciona otra carpeta o crea una nueva.</source>
        <extracomment>%1 is the default folder; %2, %3 and %4 its first, 99th and 100th numbered names.</extracomment>
        <translation>The default folder cannot be created: %1 and all its numbered versions, from %2 to %3 and %4, already exist.<byte value="xd"/>
Please choose another folder or create a new one.</translation>
    </message>
    <message>
        <source>No se ha podido crear la carpeta:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Por favor, selecciona otra carpeta o crea una nueva.</source>
        <translation>The folder could not be created:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Please choose another folder or create a new one.</translation>
    </message>
    <message>
        <source>Las actividades que vas a crear se situarán de forma automática en la siguiente carpeta:</source>
        <translation>The activities you are going to create will be placed automatically in this folder:</translation>
    </message>
    <message>
        <source>Abre el selector de carpetas.</source>
        <translation>Opens the folder chooser.</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <comment>the picture of a folder that opens the folder picker</comment>
        <translation>Folder</translation>
    </message>
    <message>
        <source>La carpeta contiene el paquete «%1». ¿Quieres modificarlo? Las filas que tienes preparadas se cambiarán por las suyas.</source>
        <translation>The folder contains the package “%1”. Do you want to change it? The rows you have prepared will be replaced by its rows.</translation>
    </message>
    <message>
        <source>La carpeta contiene el paquete «%1». ¿Quieres modificarlo?</source>
        <translation>The folder contains the package “%1”. Do you want to change it?</translation>
    </message>
    <message>
        <source>No se puede abrir el paquete «%1»:</source>
        <extracomment>The reasons follow, one a line.</extracomment>
        <translation>The package “%1” cannot be opened:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a file of the package and why it cannot be read</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No se han podido leer estos archivos del paquete; sus filas los tendrán vacíos:</source>
        <translation>These files of the package could not be read; their places in the rows will be empty:</translation>
    </message>
</context>
<context>
    <name>tornavela::DraftRow</name>
    <message>
        <source>está vacía</source>
        <extracomment>What a row of pictures, sounds and names lacks, after &quot;Fila 3: &quot;.</extracomment>
        <translation>empty</translation>
    </message>
    <message>
        <source>faltan la imagen y el sonido</source>
        <translation>picture and sound missing</translation>
    </message>
    <message>
        <source>faltan la imagen y el nombre</source>
        <translation>picture and name missing</translation>
    </message>
    <message>
        <source>faltan el sonido y el nombre</source>
        <translation>sound and name missing</translation>
    </message>
    <message>
        <source>falta la imagen</source>
        <translation>picture missing</translation>
    </message>
    <message>
        <source>falta el sonido</source>
        <translation>sound missing</translation>
    </message>
    <message>
        <source>falta el nombre</source>
        <translation>name missing</translation>
    </message>
</context>
<context>
    <name>tornavela::DraftStore</name>
    <message>
        <source>no se puede crear la carpeta del borrador %1</source>
        <extracomment>Why a picture or sound could not be kept in the draft; it follows a colon.</extracomment>
        <translation>the draft folder %1 cannot be created</translation>
    </message>
    <message>
        <source>no se puede leer el archivo</source>
        <extracomment>Why a picture or sound could not be kept in the draft; it follows a colon.</extracomment>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>no se ha podido leer entero</source>
        <extracomment>Why a picture or sound could not be kept in the draft; it follows a colon.</extracomment>
        <translation>it could not be read in full</translation>
    </message>
    <message>
        <source>no se puede escribir en %1 (¿está llena la unidad?)</source>
        <extracomment>Why a picture or sound could not be kept in the draft; it follows a colon.</extracomment>
        <translation>nothing can be written to %1 (is the drive full?)</translation>
    </message>
</context>
<context>
    <name>tornavela::FolderPicker</name>
    <message>
        <source>Carpeta elegida</source>
        <translation>Chosen folder</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>Elige la carpeta de destino</source>
        <translation>Choose the destination folder</translation>
    </message>
    <message>
        <source>El nombre no puede llevar el signo &quot;%1&quot;.</source>
        <translation>The name cannot contain the character “%1”.</translation>
    </message>
    <message>
        <source>La carpeta en la que se crearía no existe: %1</source>
        <translation>The folder it would be created in does not exist: %1</translation>
    </message>
    <message>
        <source>No tienes permiso para crear carpetas en %1</source>
        <translation>You do not have permission to create folders in %1</translation>
    </message>
    <message>
        <source>Ya hay un elemento oculto con ese nombre.</source>
        <translation>There is already a hidden item with that name.</translation>
    </message>
    <message>
        <source>Unidad</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>Archivos de la carpeta</source>
        <translation>Files in the folder</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Para el nombre de esta nueva carpeta utiliza solamente letras, ocho como máximo.<byte value="xd"/>
No utilices acentos.</source>
        <translation>For the name of this new folder, use only letters, eight at most.<byte value="xd"/>
Do not use accents.</translation>
    </message>
    <message>
        <source>La carpeta elegida ya existe. Utiliza otro nombre.</source>
        <translation>That folder already exists. Use another name.</translation>
    </message>
    <message>
        <source>No se ha podido crear la carpeta:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <extracomment>%1 is the new folder&apos;s path, %2 why it could not be made.</extracomment>
        <translation>The folder could not be created:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>La carpeta elegida contiene archivos que podrían modificarse al crear el paquete de actividades.<byte value="xd"/>
Por favor, selecciona otra carpeta o crea una nueva.</source>
        <translation>The chosen folder contains files that could be changed when the activity package is created.<byte value="xd"/>
Please choose another folder or create a new one.</translation>
    </message>
</context>
<context>
    <name>tornavela::FormatHelpPage</name>
    <message>
        <source>Imágenes:</source>
        <translation>Pictures:</translation>
    </message>
    <message>
        <source>Sonidos:</source>
        <translation>Sounds:</translation>
    </message>
    <message>
        <source>Valen las fotos tal como salen del móvil o de la cámara.</source>
        <translation>Photos straight from a phone or a camera are fine.</translation>
    </message>
    <message>
        <source>JPEG, HEIC, PNG u otras, y también dibujos. El programa las convierte para el reproductor: las reduce enteras, sin cortarlas, a 148 píxeles de ancho y 84 píxeles de alto como mucho.</source>
        <translation>JPEG, HEIC, PNG or others, and drawings too. The program converts them for the player: it makes each whole picture smaller, without cutting it, to 148 pixels wide and 84 pixels high at most.</translation>
    </message>
    <message>
        <source>Valen las grabaciones y los vídeos del móvil.</source>
        <translation>Recordings and videos from a phone are fine.</translation>
    </message>
</context>
<context>
    <name>tornavela::InformationPage</name>
    <message>
        <source>Información</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Qué es Zuvo 3.0</source>
        <translation>What is Zuvo 3.0?</translation>
    </message>
    <message>
        <source>Qué es Tornavela</source>
        <translation>What is Tornavela?</translation>
    </message>
    <message>
        <source>El programa que ejecuta las actividades.</source>
        <translation>The program that runs the activities.</translation>
    </message>
    <message>
        <source>Las actividades que crea este programa.</source>
        <translation>The activities this program creates.</translation>
    </message>
</context>
<context>
    <name>tornavela::IntroductionPage</name>
    <message>
        <source>Acerca de Tornavela</source>
        <translation>About Tornavela</translation>
    </message>
    <message>
        <source>Programa que realiza actividades para Zuvo 3.0</source>
        <translation>A program that makes activities for Zuvo 3.0</translation>
    </message>
    <message>
        <source>Versión %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Este programa te permite generar un conjunto de actividades para el programa Zuvo 3.0. Estas actividades trabajan los nombres relacionando la producción oral o escrita con la imagen.</source>
        <translation>This program lets you create a set of activities for Zuvo 3.0. These activities work on names by matching the spoken or written word with the picture.</translation>
    </message>
    <message>
        <source>Más información</source>
        <translation>More information</translation>
    </message>
    <message>
        <source>Advertencia:</source>
        <translation>Attention:</translation>
    </message>
    <message>
        <source>El programa creará un paquete de actividades para Zuvo 3.0. Si aún no tienes instalado este programa, pulsa &quot;Stop&quot; e instálalo antes de continuar.</source>
        <extracomment>&quot;Stop&quot; names the stop sign painted on the page.</extracomment>
        <translation>This program will create an activity package for Zuvo 3.0. If you have not installed Zuvo 3.0 yet, click “Stop” and install it before you continue.</translation>
    </message>
    <message>
        <source>los nombres</source>
        <extracomment>Underlined in the description &quot;Este programa te permite generar...&quot;: must be written there exactly as here.</extracomment>
        <translation>names</translation>
    </message>
    <message>
        <source>Qué es Zuvo 3.0 y qué es Tornavela.</source>
        <translation>What Zuvo 3.0 is and what Tornavela is.</translation>
    </message>
</context>
<context>
    <name>tornavela::NamesCountPage</name>
    <message>
        <source>Número de nombres</source>
        <translation>Number of names</translation>
    </message>
    <message>
        <source>Cuántos nombres se trabajan en el paquete de actividades.</source>
        <translation>How many names the activity package works on.</translation>
    </message>
    <message>
        <source>Elige el número de nombres que quieres que se trabajen en este paquete de actividades:</source>
        <translation>Choose how many names you want this activity package to work on:</translation>
    </message>
    <message>
        <source>Tienes que elegir el número de nombres que quieres que se trabajen en este paquete</source>
        <translation>You need to choose how many names you want this package to work on</translation>
    </message>
    <message>
        <source>Idioma de las actividades</source>
        <translation>Language of the activities</translation>
    </message>
    <message>
        <source>En qué idioma leen y oyen los niños las actividades.</source>
        <translation>The language in which the children read and hear the activities.</translation>
    </message>
    <message>
        <source>Idioma de las actividades:</source>
        <translation>Language of the activities:</translation>
    </message>
</context>
<context>
    <name>tornavela::Page</name>
    <message>
        <source>Conoce                     nombres</source>
        <extracomment>Title of the pages after the names count is chosen. The run of blanks is the gap the chosen count (&quot;cuatro&quot;, &quot;doce&quot;...) is laid over, so the title reads &quot;Conoce doce nombres&quot;. Keep one word before the run and one after it, with no other blanks, and about as many blanks: the word is as wide as the run.</extracomment>
        <translation>Learn                     names</translation>
    </message>
    <message>
        <source>Tornavela: pulsa para empezar</source>
        <translation>Tornavela: click to start</translation>
    </message>
    <message>
        <source>Acerca de Tornavela</source>
        <translation>About Tornavela</translation>
    </message>
    <message>
        <source>Carpeta de destino</source>
        <translation>Destination folder</translation>
    </message>
    <message>
        <source>Número de nombres</source>
        <translation>Number of names</translation>
    </message>
    <message>
        <source>Lo que necesitas</source>
        <translation>What you need</translation>
    </message>
    <message>
        <source>Formatos de imagen y sonido</source>
        <translation>Picture and sound formats</translation>
    </message>
    <message>
        <source>Imágenes, sonidos y nombres</source>
        <translation>Pictures, sounds and names</translation>
    </message>
    <message>
        <source>Cómo se llenan las filas</source>
        <translation>How the rows are filled</translation>
    </message>
    <message>
        <source>Crear el paquete</source>
        <translation>Create the package</translation>
    </message>
    <message>
        <source>Paquete creado</source>
        <translation>Package created</translation>
    </message>
    <message>
        <source>Elige la carpeta de destino</source>
        <translation>Choose the destination folder</translation>
    </message>
    <message>
        <source>Créditos</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Qué es Zuvo 3.0</source>
        <translation>What is Zuvo 3.0?</translation>
    </message>
    <message>
        <source>Qué es Tornavela</source>
        <translation>What is Tornavela?</translation>
    </message>
    <message>
        <source>Recordatorio de la carpeta</source>
        <translation>Folder reminder</translation>
    </message>
</context>
<context>
    <name>tornavela::PickedMedia</name>
    <message>
        <source>Todos los archivos</source>
        <comment>file dialog filter</comment>
        <translation>All files</translation>
    </message>
    <message>
        <source>Imagen</source>
        <comment>file dialog filter</comment>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Sonidos</source>
        <comment>file dialog filter</comment>
        <translation>Sounds</translation>
    </message>
    <message>
        <source>Preparando los archivos…</source>
        <translation>Preparing the files…</translation>
    </message>
    <message>
        <source>castellano</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>catalán</source>
        <translation>Catalan</translation>
    </message>
    <message>
        <source>gallego</source>
        <translation>Galician</translation>
    </message>
    <message>
        <source>euskera</source>
        <translation>Basque</translation>
    </message>
    <message>
        <source>inglés</source>
        <translation>English</translation>
    </message>
    <message>
        <source>portugués</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>dicho con la voz del ordenador</source>
        <extracomment>How a row&apos;s sound was made, after the name: &quot;ÁRBOL: dicho con la voz del ordenador.&quot;</extracomment>
        <translation>said by the computer&apos;s voice</translation>
    </message>
    <message>
        <source>dicho con la voz del ordenador en %1, a falta de una voz en %2</source>
        <extracomment>%1 is the language of the voice that spoke, %2 the activities&apos; language, which this computer has no voice for: &quot;…en portugués, a falta de una voz en gallego&quot;.</extracomment>
        <translation>said by the computer&apos;s voice in %1, as there is no %2 voice</translation>
    </message>
</context>
<context>
    <name>tornavela::Pictures</name>
    <message>
        <source>Añadir una carpeta…</source>
        <translation>Add a folder…</translation>
    </message>
    <message>
        <source>Agregar imágenes</source>
        <translation>Add pictures</translation>
    </message>
    <message>
        <source>Agregar sonidos</source>
        <translation>Add sounds</translation>
    </message>
    <message>
        <source>Agregar textos</source>
        <translation>Add names</translation>
    </message>
    <message>
        <source>Eliminar imágenes</source>
        <translation>Remove pictures</translation>
    </message>
    <message>
        <source>Eliminar sonidos</source>
        <translation>Remove sounds</translation>
    </message>
    <message>
        <source>Eliminar textos</source>
        <translation>Remove names</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Ponerle otro nombre al paquete (recomendado)</source>
        <translation>Give the package a new name (recommended)</translation>
    </message>
    <message>
        <source>Seleccionar otra carpeta</source>
        <translation>Choose another folder</translation>
    </message>
</context>
<context>
    <name>tornavela::PressLabel</name>
    <message>
        <source>Adelante</source>
        <extracomment>The forward sign&apos;s name for screen readers.</extracomment>
        <translation>Next</translation>
    </message>
    <message>
        <source>Pasa a la página siguiente.</source>
        <translation>Goes to the next page.</translation>
    </message>
    <message>
        <source>Atrás</source>
        <extracomment>The back sign&apos;s name for screen readers.</extracomment>
        <translation>Back</translation>
    </message>
    <message>
        <source>Vuelve a la página anterior.</source>
        <translation>Goes back to the previous page.</translation>
    </message>
    <message>
        <source>Salir</source>
        <extracomment>The stop sign&apos;s name for screen readers.</extracomment>
        <translation>Exit</translation>
    </message>
    <message>
        <source>La señal de Stop: deja el asistente.</source>
        <translation>The Stop sign: closes the wizard.</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <extracomment>The words over the help sign, and their name for screen readers.</extracomment>
        <translation>Help</translation>
    </message>
    <message>
        <source>Explica cómo se usa esta página (F1).</source>
        <translation>Explains how to use this page (F1).</translation>
    </message>
    <message>
        <source>No hay ayuda para esta página.</source>
        <translation>There is no help for this page.</translation>
    </message>
    <message>
        <source>Volver</source>
        <extracomment>The word beside the lizard that leads back from the pages about the program, and the lizard&apos;s name for screen readers.</extracomment>
        <translation>Return</translation>
    </message>
    <message>
        <source>Vuelve a la página de información.</source>
        <translation>Goes back to the information page.</translation>
    </message>
</context>
<context>
    <name>tornavela::QtPlatform</name>
    <message>
        <source>Aceptar</source>
        <comment>button</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sí</source>
        <comment>button</comment>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <comment>button</comment>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <comment>button</comment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Vista previa</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Escuchar</source>
        <comment>button</comment>
        <extracomment>The file dialog&apos;s button that plays the sound file under the cursor.</extracomment>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Reproduce el sonido elegido.</source>
        <translation>Plays the chosen sound.</translation>
    </message>
    <message>
        <source>No se puede escuchar: falta el módulo de sonido del programa.</source>
        <translation>The sound cannot be played: the program’s sound module is missing.</translation>
    </message>
    <message>
        <source>Sin vista previa</source>
        <translation>No preview</translation>
    </message>
    <message>
        <source>No se puede grabar: falta el módulo de sonido del programa.</source>
        <translation>Recording is not possible: the program’s sound module is missing.</translation>
    </message>
    <message>
        <source>Grabar un nombre</source>
        <translation>Record a name</translation>
    </message>
</context>
<context>
    <name>tornavela::QuitReminder</name>
    <message>
        <source>La carpeta creada.</source>
        <translation>The folder that was created.</translation>
    </message>
    <message>
        <source>Te recuerdo que en el proceso de ejecución del programa Tornavela se ha creado la carpeta:</source>
        <translation>A reminder: while Tornavela was running, it created this folder:</translation>
    </message>
    <message>
        <source>Lo que has preparado queda guardado para la próxima vez.</source>
        <translation>What you have prepared is saved for next time.</translation>
    </message>
    <message>
        <source>Quiero borrarla</source>
        <translation>Delete it</translation>
    </message>
    <message>
        <source>Quiero dejarla</source>
        <translation>Keep it</translation>
    </message>
    <message>
        <source>Borra la carpeta que ha creado el programa (a la papelera, si la hay) y termina.</source>
        <translation>Deletes the folder the program created (moves it to the recycle bin, if there is one) and closes.</translation>
    </message>
    <message>
        <source>Deja la carpeta como está y termina.</source>
        <translation>Leaves the folder as it is and closes.</translation>
    </message>
    <message>
        <source>La carpeta elegida ya existía y Tornavela no ha cambiado nada en ella. Lo que has preparado queda guardado para la próxima vez:</source>
        <translation>The chosen folder already existed and Tornavela has not changed anything in it. What you have prepared is saved for next time:</translation>
    </message>
    <message>
        <source>Tu carpeta, que sigue como estaba.</source>
        <translation>Your folder, unchanged.</translation>
    </message>
    <message>
        <source>No se ha podido borrar la carpeta. Puedes borrarla a mano; está en:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>The folder could not be deleted. You can delete it yourself; it is here:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>tornavela::RecordDialog</name>
    <message>
        <source>Pulsa «Grabar» y di el nombre.</source>
        <extracomment>&quot;Grabar&quot; is the name of the button that starts recording.</extracomment>
        <translation>Click “Record” and say the name.</translation>
    </message>
    <message>
        <source>Grabar</source>
        <comment>button</comment>
        <translation>Record</translation>
    </message>
    <message>
        <source>Parar</source>
        <comment>button</comment>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Escuchar</source>
        <comment>button</comment>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Grabar un nombre</source>
        <translation>Record a name</translation>
    </message>
    <message>
        <source>Guardar</source>
        <comment>button</comment>
        <translation>Save</translation>
    </message>
    <message>
        <source>Descartar</source>
        <comment>button</comment>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Grabando… Pulsa «Parar» al terminar.</source>
        <extracomment>&quot;Parar&quot; is the name of the button that stops recording.</extracomment>
        <translation>Recording… Click “Stop” when you finish.</translation>
    </message>
    <message>
        <source>No se ha podido empezar a grabar: el micrófono no responde o lo está usando otro programa.</source>
        <translation>Recording could not start: the microphone is not responding or another program is using it.</translation>
    </message>
    <message>
        <source>Grabación de %1 s. Escúchala, guárdala o descártala.</source>
        <extracomment>%1 is the length of the recording in seconds.</extracomment>
        <translation>A recording of %1 s. Listen to it, save it or discard it.</translation>
    </message>
    <message>
        <source>No se encuentra ningún micrófono en este equipo.</source>
        <translation>No microphone can be found on this computer.</translation>
    </message>
    <message>
        <source>No se ha podido guardar la grabación en la carpeta temporal del sistema.</source>
        <translation>The recording could not be saved in the system’s temporary folder.</translation>
    </message>
</context>
<context>
    <name>tornavela::RequirementsPage</name>
    <message>
        <source>Para esta actividad necesitas:</source>
        <translation>Materials needed:</translation>
    </message>
    <message>
        <source>fotos o dibujos de esos objetos.</source>
        <extracomment>Follows the chosen count, shown before it: &quot;cuatro fotos o dibujos...&quot;.</extracomment>
        <translation>photos or drawings of those objects.</translation>
    </message>
    <message>
        <source>grabaciones de voz con los</source>
        <extracomment>Follows the chosen count, shown before it, and goes on in the next line&apos;s &quot;nombres de esos objetos.&quot;: &quot;cuatro grabaciones de voz con los / nombres...&quot;.</extracomment>
        <translation>voice recordings of the</translation>
    </message>
    <message>
        <source>nombres de esos objetos.</source>
        <extracomment>Ends the line &quot;grabaciones de voz con los&quot; above it.</extracomment>
        <translation>names of those objects.</translation>
    </message>
    <message>
        <source>Sirven las fotos y las grabaciones tal como las hace el móvil, o los ejemplos que vienen con Tornavela, en la carpeta:</source>
        <translation>You can use photos and recordings just as a phone makes them, or the sample files that come with Tornavela, in the folder:</translation>
    </message>
    <message>
        <source>Más información</source>
        <translation>More information</translation>
    </message>
    <message>
        <source>Los formatos de imagen y sonido admitidos.</source>
        <translation>The picture and sound formats you can use.</translation>
    </message>
    <message>
        <source>La carpeta de los ejemplos.</source>
        <translation>The folder of sample files.</translation>
    </message>
</context>
<context>
    <name>tornavela::ResourcesHelpPage</name>
    <message>
        <source>Cómo se llenan las filas</source>
        <translation>How the rows are filled</translation>
    </message>
    <message>
        <source>Cada fila es un nombre: su imagen, su sonido y el nombre escrito.</source>
        <translation>Each row is one name: its picture, its sound and the written name.</translation>
    </message>
    <message>
        <source>Lo que agregas llena las primeras filas a las que les falta eso. Lo que eliminas deja un hueco en su fila; las demás filas no se mueven.</source>
        <translation>What you add fills the first rows that do not have it yet. What you remove leaves a gap in its row; the other rows do not move.</translation>
    </message>
    <message>
        <source>También puedes arrastrar fotos, grabaciones o una carpeta entera sobre las filas.</source>
        <translation>You can also drag photos, recordings or a whole folder onto the rows.</translation>
    </message>
    <message>
        <source>Para corregir un nombre, haz doble clic sobre él o pulsa F2 o Intro.</source>
        <translation>To correct a name, double-click it or press F2 or Enter.</translation>
    </message>
    <message>
        <source>Para mover filas, arrástralas o pulsa Alt+Arriba y Alt+Abajo. Supr las quita.</source>
        <translation>To move rows, drag them or press Alt+Up and Alt+Down. Delete removes them.</translation>
    </message>
    <message>
        <source>El menú de la fila (botón derecho o tecla de menú) cambia su imagen o su sonido. «Voz» pone el nombre dicho por el ordenador; «Grabar», dicho con tu voz.</source>
        <extracomment>«Voz» and «Grabar» are the buttons a row without a sound shows (tornavela::RowTable): write them as they are translated there.</extracomment>
        <translation>The row’s menu (right-click or the menu key) changes its picture or its sound. “Voice” gives the name in the computer’s voice; “Record”, in your own voice.</translation>
    </message>
    <message>
        <source>Si hay más filas que nombres, las que sobran se guardan aparte, marcadas: no se borran ni entran en el paquete.</source>
        <translation>If there are more rows than names, the extra rows are kept aside and marked: they are not deleted, and they do not go into the package.</translation>
    </message>
    <message>
        <source>Vuelve a las filas.</source>
        <translation>Goes back to the rows.</translation>
    </message>
</context>
<context>
    <name>tornavela::ResourcesPage</name>
    <message>
        <source>naranja.gif</source>
        <comment>example of a picture&apos;s file name, named as the example name</comment>
        <translation>orange.gif</translation>
    </message>
    <message>
        <source>naranja.wav</source>
        <comment>example of a sound&apos;s file name, named as the example name</comment>
        <translation>orange.wav</translation>
    </message>
    <message>
        <source>NARANJA</source>
        <comment>example of a name, as the teacher writes names</comment>
        <translation>ORANGE</translation>
    </message>
    <message>
        <source>Cambiar la imagen de la fila…</source>
        <translation>Change the row’s picture…</translation>
    </message>
    <message>
        <source>Cambiar el sonido de la fila…</source>
        <translation>Change the row’s sound…</translation>
    </message>
    <message>
        <source>Subir las filas (Alt+Arriba)</source>
        <translation>Move the rows up (Alt+Up)</translation>
    </message>
    <message>
        <source>Bajar las filas (Alt+Abajo)</source>
        <translation>Move the rows down (Alt+Down)</translation>
    </message>
    <message>
        <source>Quitar las filas (Supr)</source>
        <translation>Remove the rows (Delete)</translation>
    </message>
    <message>
        <source>Especifica los archivos a cargar agregándolos a las listas siguientes. Ejemplo:</source>
        <translation>Choose the files to load by adding them to the lists below. Example:</translation>
    </message>
    <message>
        <source>IMÁGENES</source>
        <translation>PICTURES</translation>
    </message>
    <message>
        <source>SONIDOS</source>
        <translation>SOUNDS</translation>
    </message>
    <message>
        <source>TEXTOS</source>
        <translation>NAMES</translation>
    </message>
    <message>
        <source>Imágenes, sonidos y nombres</source>
        <translation>Pictures, sounds and names</translation>
    </message>
    <message>
        <source>Una fila por nombre. F2 corrige el nombre, Intro muestra la imagen o toca el sonido, Alt+Arriba y Alt+Abajo mueven las filas, Supr las quita; el menú de la fila cambia su imagen o su sonido. Se pueden arrastrar aquí fotos, grabaciones o una carpeta entera.</source>
        <translation>One row for each name. F2 corrects the name, Enter shows the picture or plays the sound, Alt+Up and Alt+Down move the rows, Delete removes them; the row’s menu changes its picture or its sound. You can drag photos, recordings or a whole folder here.</translation>
    </message>
    <message>
        <source>Elige imágenes para las filas que no tienen, convertidas para el reproductor si hace falta.</source>
        <translation>Choose pictures for the rows that have none, converted for the player if needed.</translation>
    </message>
    <message>
        <source>Quita la imagen de las filas seleccionadas; las filas se quedan.</source>
        <translation>Removes the picture from the selected rows; the rows stay.</translation>
    </message>
    <message>
        <source>Elige sonidos para las filas que no tienen, convertidos para el reproductor si hace falta. Una fila sin sonido ofrece la voz del ordenador y grabar.</source>
        <translation>Choose sounds for the rows that have none, converted for the player if needed. A row without a sound offers the computer’s voice and recording.</translation>
    </message>
    <message>
        <source>Quita el sonido de las filas seleccionadas; las filas se quedan.</source>
        <translation>Removes the sound from the selected rows; the rows stay.</translation>
    </message>
    <message>
        <source>Escribe un nombre para la primera fila que no tiene, tal y como se verá en las actividades.</source>
        <translation>Write a name for the first row that has none, exactly as it will appear in the activities.</translation>
    </message>
    <message>
        <source>Quita el nombre de las filas seleccionadas; las filas se quedan.</source>
        <translation>Removes the name from the selected rows; the rows stay.</translation>
    </message>
    <message>
        <source>Elige una carpeta: sus imágenes y sus sonidos se emparejan por el nombre del archivo (gato.jpg con gato.m4a) y cada pareja llena una fila con ese nombre.</source>
        <translation>Choose a folder: its pictures and sounds are paired by file name (cat.jpg with cat.m4a) and each pair fills a row with that name.</translation>
    </message>
    <message>
        <source>Decir «%1» con la voz del ordenador</source>
        <translation>Say “%1” in the computer’s voice</translation>
    </message>
    <message>
        <source>Decir el nombre con la voz del ordenador (en una fila con nombre)</source>
        <translation>Say the name in the computer’s voice (in a row with a name)</translation>
    </message>
    <message>
        <source>Grabar «%1» con mi voz…</source>
        <translation>Record “%1” in my voice…</translation>
    </message>
    <message>
        <source>Grabar el nombre con mi voz (en una fila con nombre)</source>
        <translation>Record the name in my voice (in a row with a name)</translation>
    </message>
    <message numerus="yes">
        <source>Se han convertido para que el reproductor las muestre:
%1</source>
        <translation>
            <numerusform>This picture has been converted so that the player can show it:
%1</numerusform>
            <numerusform>These pictures have been converted so that the player can show them:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Se han convertido para que el reproductor los toque:
%1</source>
        <translation>
            <numerusform>This sound has been converted so that the player can play it:
%1</numerusform>
            <numerusform>These sounds have been converted so that the player can play them:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Se ha añadido 1 fila con imagen y sonido.</source>
        <translation>1 row with a picture and a sound has been added.</translation>
    </message>
    <message numerus="yes">
        <source>Se han añadido %n filas con imagen y sonido.</source>
        <translation>
            <numerusform>%n row with a picture and a sound has been added.</numerusform>
            <numerusform>%n rows with a picture and a sound have been added.</numerusform>
        </translation>
    </message>
    <message>
        <source>Se ha añadido 1 fila solo con imagen.</source>
        <translation>1 row with only a picture has been added.</translation>
    </message>
    <message numerus="yes">
        <source>Se han añadido %n filas solo con imagen.</source>
        <translation>
            <numerusform>%n row with only a picture has been added.</numerusform>
            <numerusform>%n rows with only a picture have been added.</numerusform>
        </translation>
    </message>
    <message>
        <source>Se ha añadido 1 fila solo con sonido.</source>
        <translation>1 row with only a sound has been added.</translation>
    </message>
    <message numerus="yes">
        <source>Se han añadido %n filas solo con sonido.</source>
        <translation>
            <numerusform>%n row with only a sound has been added.</numerusform>
            <numerusform>%n rows with only a sound have been added.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n con imagen y sonido</source>
        <comment>rows added</comment>
        <translation>
            <numerusform>%n with a picture and a sound</numerusform>
            <numerusform>%n with a picture and a sound</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n solo con imagen</source>
        <comment>rows added</comment>
        <translation>
            <numerusform>%n with only a picture</numerusform>
            <numerusform>%n with only a picture</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n solo con sonido</source>
        <comment>rows added</comment>
        <translation>
            <numerusform>%n with only a sound</numerusform>
            <numerusform>%n with only a sound</numerusform>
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
            <numerusform>%n row has been added: %1.</numerusform>
            <numerusform>%n rows have been added: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cada fila se llama como sus archivos; si un nombre no está bien, corrígelo con doble clic o F2.</source>
        <translation>Each row takes the name of its files; if a name is not right, correct it with a double-click or F2.</translation>
    </message>
    <message>
        <source>En la carpeta «%1» no hay imágenes ni sonidos.</source>
        <translation>There are no pictures or sounds in the folder “%1”.</translation>
    </message>
    <message>
        <source>Las carpetas que hay dentro de otra no se miran: añade cada una aparte.</source>
        <translation>Folders inside another folder are not included: add each one separately.</translation>
    </message>
    <message>
        <source>Se ha dejado %1, que no es una imagen ni un sonido.</source>
        <translation>%1 has been left out: it is not a picture or a sound.</translation>
    </message>
    <message numerus="yes">
        <source>Se han dejado %1, que no son imágenes ni sonidos.</source>
        <translation>
            <numerusform>%1 has been left out: it is not a picture or a sound.</numerusform>
            <numerusform>%1 have been left out: they are not pictures or sounds.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Se han dejado %n archivos que no son imágenes ni sonidos.</source>
        <translation>
            <numerusform>%n file has been left out: it is not a picture or a sound.</numerusform>
            <numerusform>%n files have been left out: they are not pictures or sounds.</numerusform>
        </translation>
    </message>
    <message>
        <source>Elige la carpeta de las fotos y las grabaciones</source>
        <translation>Choose the folder with the photos and recordings</translation>
    </message>
    <message>
        <source>No se ha podido guardar «%1» en el borrador: %2</source>
        <translation>“%1” could not be saved in the draft: %2</translation>
    </message>
    <message>
        <source>%1 → %2: %3.</source>
        <comment>a picked file, the player&apos;s copy of it and what was done to it</comment>
        <translation>%1 → %2: %3.</translation>
    </message>
    <message>
        <source>Escribe el nombre de la persona o el objeto tal y como deseas que aparezca en las actividades</source>
        <translation>Write the name of the person or object exactly as you want it to appear in the activities</translation>
    </message>
    <message>
        <source>Nombre</source>
        <comment>title of the prompt for a new name</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>¿Quieres quitar la fila %1 con su imagen, su sonido y su nombre?</source>
        <translation>Do you want to remove row %1 with its picture, its sound and its name?</translation>
    </message>
    <message numerus="yes">
        <source>¿Quieres quitar las filas %1 con su imagen, su sonido y su nombre?</source>
        <translation>
            <numerusform>Do you want to remove row %1 with its picture, its sound and its name?</numerusform>
            <numerusform>Do you want to remove rows %1 with their pictures, sounds and names?</numerusform>
        </translation>
    </message>
    <message>
        <source>No hay ningún programa en este equipo que toque «%1»; el reproductor de actividades sí lo tocará.</source>
        <translation>No program on this computer can play “%1”, but the activity player will play it.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <comment>a name and how its sound was made</comment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>No se puede grabar: la carpeta temporal del sistema no admite archivos nuevos (%1).</source>
        <translation>Recording is not possible: the system’s temporary folder does not accept new files (%1).</translation>
    </message>
    <message>
        <source>%1: grabado con tu voz.</source>
        <translation>%1: recorded in your voice.</translation>
    </message>
    <message>
        <source>Fila %1: %2.</source>
        <comment>a row and what it lacks</comment>
        <translation>Row %1: %2.</translation>
    </message>
    <message>
        <source>Fila %1: no hay nada todavía.</source>
        <translation>Row %1: nothing yet.</translation>
    </message>
    <message>
        <source>Filas %1 a %2: no hay nada todavía.</source>
        <translation>Rows %1 to %2: nothing yet.</translation>
    </message>
    <message>
        <source>¿Quieres hacer el paquete con todas las filas?</source>
        <translation>Do you want to make the package with all the rows?</translation>
    </message>
    <message>
        <source>¿Quieres hacer el paquete con las filas completas? Las demás quedarán aparte, sin perderse.</source>
        <translation>Do you want to make the package with the complete rows? The others will be kept aside, not lost.</translation>
    </message>
    <message>
        <source>¿Quieres que el paquete sea de %1 nombres, con todas las filas?</source>
        <translation>Do you want the package to have %1 names, with all the rows?</translation>
    </message>
    <message>
        <source>¿Quieres que el paquete sea de %1 nombres, con las filas completas? Las demás quedarán aparte, sin perderse.</source>
        <translation>Do you want the package to have %1 names, with the complete rows? The others will be kept aside, not lost.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>why the count is offered, then the offer</comment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Tienes %n filas completas y el paquete es de %1 nombres.</source>
        <translation>
            <numerusform>You have %n complete row and the package has %1 names.</numerusform>
            <numerusform>You have %n complete rows and the package has %1 names.</numerusform>
        </translation>
    </message>
    <message>
        <source>Para un paquete de %1 nombres falta algo:
%2</source>
        <translation>A package of %1 names still needs something:
%2</translation>
    </message>
    <message numerus="yes">
        <source>%1

Tienes %n filas completas.</source>
        <translation>
            <numerusform>%1

You have %n complete row.</numerusform>
            <numerusform>%1

You have %n complete rows.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tornavela::RowTable</name>
    <message>
        <source>(sin imagen)</source>
        <translation>(no picture)</translation>
    </message>
    <message>
        <source>Fila %1: sin imagen</source>
        <translation>Row %1: no picture</translation>
    </message>
    <message>
        <source>Imagen de la fila %1: %2</source>
        <translation>Picture of row %1: %2</translation>
    </message>
    <message>
        <source>Fila %1: sin sonido</source>
        <translation>Row %1: no sound</translation>
    </message>
    <message>
        <source>Doble clic o Intro para escucharlo.</source>
        <translation>Double-click or press Enter to listen to it.</translation>
    </message>
    <message>
        <source>Sonido de la fila %1: %2</source>
        <translation>Sound of row %1: %2</translation>
    </message>
    <message>
        <source>Fila %1: sin nombre</source>
        <translation>Row %1: no name</translation>
    </message>
    <message>
        <source>Aparte: no entra en el paquete de este número de nombres. No se pierde.</source>
        <translation>Kept aside: it does not go into a package of this number of names. It is not lost.</translation>
    </message>
    <message>
        <source>Aparte: no entra en el paquete.</source>
        <translation>Kept aside: it does not go into the package.</translation>
    </message>
    <message>
        <source>Fila %1</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <source>Voz</source>
        <comment>button: the row&apos;s name said by the computer&apos;s voice</comment>
        <extracomment>The help page on the rows (tornavela::ResourcesHelpPage) names this button.</extracomment>
        <translation>Voice</translation>
    </message>
    <message>
        <source>Decir «%1» con la voz del ordenador</source>
        <translation>Say “%1” in the computer’s voice</translation>
    </message>
    <message>
        <source>Decir el nombre de esta fila (escríbelo antes) con la voz del ordenador</source>
        <translation>Say this row’s name (write it first) in the computer’s voice</translation>
    </message>
    <message>
        <source>Grabar</source>
        <comment>button: the row&apos;s name recorded with the teacher&apos;s voice</comment>
        <extracomment>The help page on the rows (tornavela::ResourcesHelpPage) names this button.</extracomment>
        <translation>Record</translation>
    </message>
    <message>
        <source>Grabar «%1» con mi voz…</source>
        <translation>Record “%1” in my voice…</translation>
    </message>
    <message>
        <source>Grabar el nombre de esta fila (escríbelo antes) con mi voz…</source>
        <translation>Record this row’s name (write it first) in my voice…</translation>
    </message>
</context>
<context>
    <name>tornavela::SplashPage</name>
    <message>
        <source>Licencia GPL-3.0+</source>
        <translation>Licence: GPL-3.0+</translation>
    </message>
    <message>
        <source>Muestra los créditos de Tornavela.</source>
        <translation>Shows the credits of Tornavela.</translation>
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
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>«%1»</source>
        <comment>a name or a file quoted in a sentence</comment>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>tornavela::Wizard</name>
    <message>
        <source>Lo que quedó guardado la última vez había sido cambiado fuera de Tornavela, así que no se ha usado: queda apartado, sin tocar, en %1.</source>
        <translation>What was saved last time had been changed outside Tornavela, so it has not been used: it is kept aside, untouched, in %1.</translation>
    </message>
    <message numerus="yes">
        <source>Tienes un paquete a medio preparar: «%1», %n nombres. ¿Quieres seguir con él?</source>
        <translation>
            <numerusform>You have an unfinished package: “%1”, one name. Do you want to continue with it?</numerusform>
            <numerusform>You have an unfinished package: “%1”, %n names. Do you want to continue with it?</numerusform>
        </translation>
    </message>
    <message>
        <source>Tienes un paquete a medio preparar: «%1», %2 nombres. ¿Quieres seguir con él?</source>
        <extracomment>%2 is the number of names in words, as chosen on the names-count page.</extracomment>
        <translation>You have an unfinished package: “%1”, %2 names. Do you want to continue with it?</translation>
    </message>
    <message>
        <source>No se puede guardar lo que llevas preparado en %1. Puedes seguir, pero si el programa se cierra antes de crear el paquete, se perderá.</source>
        <translation>What you have prepared cannot be saved in %1. You can continue, but if the program closes before the package is created, your work will be lost.</translation>
    </message>
</context>
</TS>
