<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl" sourcelanguage="es">
<context>
    <name>tornavela::AboutPlayerPage</name>
    <message>
        <source>Qué es Zuvo 3.0</source>
        <translation>Que é Zuvo 3.0</translation>
    </message>
    <message>
        <source>Zuvo 3.0 es un programa que permite ejecutar actividades multimedia creadas con unas características particulares.</source>
        <translation>Zuvo 3.0 é un programa que permite executar actividades multimedia creadas cunhas características particulares.</translation>
    </message>
    <message>
        <source>Según sus autores, Zuvo 3.0 es &quot;una plataforma para desarrollar y realizar actividades educativas que aprovecha las posibilidades del entorno Windows, y cuyo objetivo principal es ofrecer a los profesionales de la educación una herramienta con la que preparar distintos tipos de actividades para sus alumnos, facilitando la integración de recursos gráficos, textuales, sonoros y musicales&quot;.</source>
        <translation>Segundo os seus autores, Zuvo 3.0 é «unha plataforma para desenvolver e realizar actividades educativas que aproveita as posibilidades do contorno Windows, e cuxo obxectivo principal é ofrecer aos profesionais da educación unha ferramenta coa que preparar distintos tipos de actividades para o seu alumnado, facilitando a integración de recursos gráficos, textuais, sonoros e musicais».</translation>
    </message>
</context>
<context>
    <name>tornavela::AboutProgramPage</name>
    <message>
        <source>Qué es Tornavela</source>
        <translation>Que é Tornavela</translation>
    </message>
    <message>
        <source>Tornavela automatiza la creación de un paquete de actividades que se ejecutará con Zuvo 3.0.</source>
        <translation>Tornavela automatiza a creación dun paquete de actividades que se executará con Zuvo 3.0.</translation>
    </message>
    <message>
        <source>Este paquete de actividades está pensado para trabajar los nombres y está formado por:</source>
        <translation>Este paquete de actividades está pensado para traballar os nomes e está formado por:</translation>
    </message>
    <message>
        <source>1.- Actividades para mostrar el nombre de los objetos o personas a nivel oral.</source>
        <translation>1.- Actividades para mostrar o nome dos obxectos ou persoas de forma oral.</translation>
    </message>
    <message>
        <source>2.- Actividades para relacionar el nombre que se escucha con el objeto o persona.</source>
        <translation>2.- Actividades para relacionar o nome que se escoita co obxecto ou persoa.</translation>
    </message>
    <message>
        <source>3.- Actividades para mostrar el nombre de los objetos o personas a nivel escrito.</source>
        <translation>3.- Actividades para mostrar o nome dos obxectos ou persoas de forma escrita.</translation>
    </message>
    <message>
        <source>4.- Actividades para relacionar el nombre escrito con el objeto o persona.</source>
        <translation>4.- Actividades para relacionar o nome escrito co obxecto ou persoa.</translation>
    </message>
    <message>
        <source>mostrar el nombre</source>
        <comment>words of item 1</comment>
        <extracomment>Underlined in item &quot;1.- Actividades para mostrar el nombre...&quot;: must be written there exactly as here.</extracomment>
        <translation>mostrar o nome</translation>
    </message>
    <message>
        <source>nivel oral.</source>
        <extracomment>Underlined at the end of item &quot;1.- Actividades para mostrar el nombre...&quot;: must be written there exactly as here.</extracomment>
        <translation>de forma oral.</translation>
    </message>
    <message>
        <source>relacionar el nombre que se escucha</source>
        <extracomment>Underlined in item &quot;2.- Actividades para relacionar el nombre que se escucha...&quot;: must be written there exactly as here.</extracomment>
        <translation>relacionar o nome que se escoita</translation>
    </message>
    <message>
        <source>mostrar el nombre</source>
        <comment>words of item 3</comment>
        <extracomment>Underlined in item &quot;3.- Actividades para mostrar el nombre...&quot;: must be written there exactly as here.</extracomment>
        <translation>mostrar o nome</translation>
    </message>
    <message>
        <source>nivel escrito.</source>
        <extracomment>Underlined at the end of item &quot;3.- Actividades para mostrar el nombre...&quot;: must be written there exactly as here.</extracomment>
        <translation>de forma escrita.</translation>
    </message>
    <message>
        <source>relacionar el nombre escrito</source>
        <extracomment>Underlined in item &quot;4.- Actividades para relacionar el nombre escrito...&quot;: must be written there exactly as here.</extracomment>
        <translation>relacionar o nome escrito</translation>
    </message>
</context>
<context>
    <name>tornavela::BuildPage</name>
    <message>
        <source>Presione el botón &quot;Adelante&quot; para iniciar el proceso.</source>
        <extracomment>&quot;Adelante&quot; is the name of the page&apos;s forward arrow.</extracomment>
        <translation>Preme o botón «Adiante» para iniciar o proceso.</translation>
    </message>
    <message>
        <source>La creación del paquete de actividades puede tardar unos instantes.</source>
        <translation>A creación do paquete de actividades pode tardar uns instantes.</translation>
    </message>
    <message>
        <source>Pide el nombre del paquete de actividades.</source>
        <translation>Pide o nome do paquete de actividades.</translation>
    </message>
    <message>
        <source>El asistente de Zuvo ya tiene todos los datos necesarios para crear su nuevo paquete de actividades: %1</source>
        <translation>O asistente de Zuvo xa ten todos os datos necesarios para crear o teu novo paquete de actividades: %1</translation>
    </message>
    <message>
        <source>El asistente de Zuvo ya tiene todos los datos necesarios para modificar su paquete de actividades: %1. Se reemplazará el paquete anterior.</source>
        <translation>O asistente de Zuvo xa ten todos os datos necesarios para modificar o teu paquete de actividades: %1. Substituirase o paquete anterior.</translation>
    </message>
    <message>
        <source>El asistente de Zuvo ya tiene todos los datos necesarios para modificar su paquete de actividades: %1. Se reemplazará el paquete anterior, «%2».</source>
        <translation>O asistente de Zuvo xa ten todos os datos necesarios para modificar o teu paquete de actividades: %1. Substituirase o paquete anterior, «%2».</translation>
    </message>
    <message>
        <source>Utiliza solamente letras, ocho como máximo. No utilices acentos.</source>
        <translation>Utiliza só letras, oito como máximo. Non poñas acentos.</translation>
    </message>
    <message>
        <source>Nombre del paquete</source>
        <translation>Nome do paquete</translation>
    </message>
    <message numerus="yes">
        <source>La carpeta ya contiene los paquetes %1. ¿Quieres reemplazarlos?</source>
        <comment>%1 is one package&apos;s index file or a list of them</comment>
        <translation>
            <numerusform>O cartafol xa contén o paquete %1. Queres substituílo?</numerusform>
            <numerusform>O cartafol xa contén os paquetes %1. Queres substituílos?</numerusform>
        </translation>
    </message>
    <message>
        <source>No se ha elegido el número de nombres.</source>
        <translation>Non se escolleu o número de nomes.</translation>
    </message>
</context>
<context>
    <name>tornavela::CompletionPage</name>
    <message>
        <source>La creación del paquete de actividades se ha completado.</source>
        <translation>A creación do paquete de actividades completouse.</translation>
    </message>
    <message>
        <source>El paquete de actividades%1ha sido creado en:</source>
        <extracomment>%1 is a run of blanks over which the package&apos;s name and &quot;.pac&quot; are shown, at a fixed place: the words before it must stay short.</extracomment>
        <translation>O paquete de actividades%1foi creado en:</translation>
    </message>
    <message>
        <source>Si quieres ver las actividades que has creado pulsa &quot;Adelante&quot;, en caso contrario pulsa &quot;Stop&quot;.</source>
        <extracomment>&quot;Adelante&quot; and &quot;Stop&quot; name the page&apos;s forward arrow and its stop sign.</extracomment>
        <translation>Se queres ver as actividades que creaches, preme «Adiante»; se non, preme «Stop».</translation>
    </message>
    <message>
        <source>El paquete de actividades creado.</source>
        <translation>O paquete de actividades creado.</translation>
    </message>
    <message>
        <source>Probar el paquete en el navegador</source>
        <extracomment>The message shown when no program opens packages quotes these words.</extracomment>
        <translation>Probar o paquete no navegador</translation>
    </message>
    <message>
        <source>Abre las actividades en el navegador, para verlas como las jugarán los niños.</source>
        <translation>Abre as actividades no navegador, para velas como as xogarán os nenos e nenas.</translation>
    </message>
    <message>
        <source>Guardar para tabletas</source>
        <translation>Gardar para tabletas</translation>
    </message>
    <message>
        <source>Guarda las actividades como página web en una carpeta, por ejemplo en una memoria USB.</source>
        <translation>Garda as actividades como páxina web nun cartafol, por exemplo nunha memoria USB.</translation>
    </message>
    <message>
        <source>Guardar para Moodle</source>
        <translation>Gardar para Moodle</translation>
    </message>
    <message>
        <source>Guarda las actividades como paquete SCORM, para subirlas a Moodle o a otra plataforma escolar.</source>
        <translation>Garda as actividades como paquete SCORM, para subilas a Moodle ou a outra plataforma escolar.</translation>
    </message>
    <message>
        <source>Guardar en un solo archivo</source>
        <translation>Gardar nun só ficheiro</translation>
    </message>
    <message>
        <source>Guarda las actividades en un único archivo que puedes enviar a las familias por correo o mensajería; se abre sin conexión, también en el móvil.</source>
        <translation>Garda as actividades nun único ficheiro que podes enviar ás familias por correo ou mensaxería; ábrese sen conexión, tamén no móbil.</translation>
    </message>
    <message>
        <source>Abre el paquete de actividades y termina el asistente.</source>
        <translation>Abre o paquete de actividades e remata o asistente.</translation>
    </message>
    <message>
        <source>El paquete creado tiene problemas:</source>
        <extracomment>The reasons follow, one a line.</extracomment>
        <translation>O paquete creado ten problemas:</translation>
    </message>
    <message>
        <source>En este equipo no hay ningún programa que abra los paquetes &quot;.pac&quot;: las actividades no se pueden ver desde aquí. Puedes verlas con «Probar el paquete en el navegador».<byte value="xd"/>
<byte value="xd"/>
El paquete está en:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
¿Quieres verlo en el administrador de archivos?</source>
        <extracomment>%1 is the package&apos;s path. The words in «» must be the link &quot;Probar el paquete en el navegador&quot; of the same page.</extracomment>
        <translation>Neste equipo non hai ningún programa que abra os paquetes «.pac»: as actividades non se poden ver desde aquí. Podes velas con «Probar o paquete no navegador».<byte value="xd"/>
<byte value="xd"/>
O paquete está en:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Queres velo no xestor de ficheiros?</translation>
    </message>
    <message>
        <source>No se ha podido abrir el administrador de archivos. El paquete está en:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Non se puido abrir o xestor de ficheiros. O paquete está en:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>No se ha podido preparar la versión web del paquete:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Non se puido preparar a versión web do paquete:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Falta el sonido «%1»: no se ha podido convertir de MIDI.</source>
        <translation>Falta o son «%1»: non se puido converter desde MIDI.</translation>
    </message>
    <message>
        <source>En este equipo no hay ningún navegador para probar el paquete.<byte value="xd"/>
<byte value="xd"/>
La versión web está en:<byte value="xd"/>
%1</source>
        <translation>Neste equipo non hai ningún navegador para probar o paquete.<byte value="xd"/>
<byte value="xd"/>
A versión web está en:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Elige dónde guardar las actividades para tabletas</source>
        <translation>Escolle onde gardar as actividades para tabletas</translation>
    </message>
    <message>
        <source>Las actividades están en la carpeta:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
En la tableta, abre «index.html» con el navegador; no hace falta conexión.</source>
        <extracomment>A note for each sound the web version lacks may follow, one a line.</extracomment>
        <translation>As actividades están no cartafol:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Na tableta, abre «index.html» co navegador; non fai falta conexión.</translation>
    </message>
    <message>
        <source>Ya hay un archivo «%1» en esa carpeta que no ha hecho Tornavela. ¿Quieres reemplazarlo?</source>
        <translation>Xa hai un ficheiro «%1» nese cartafol que non fixo Tornavela. Queres substituílo?</translation>
    </message>
    <message>
        <source>Guardar para Moodle u otra plataforma escolar</source>
        <translation>Gardar para Moodle ou outra plataforma escolar</translation>
    </message>
    <message>
        <source>Paquete SCORM</source>
        <translation>Paquete SCORM</translation>
    </message>
    <message>
        <source>El paquete SCORM está en:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Súbelo a Moodle o a tu plataforma como paquete SCORM: anota quién lo termina y sus aciertos a la primera.</source>
        <extracomment>A note for each sound the web version lacks may follow, one a line.</extracomment>
        <translation>O paquete SCORM está en:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Súbeo a Moodle ou á túa plataforma como paquete SCORM: rexistra quen o remata e os seus acertos á primeira.</translation>
    </message>
    <message>
        <source>Guardar las actividades en un solo archivo</source>
        <translation>Gardar as actividades nun só ficheiro</translation>
    </message>
    <message>
        <source>Página web</source>
        <translation>Páxina web</translation>
    </message>
    <message>
        <source>Las actividades están en el archivo:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Envíalo a las familias por correo o mensajería: se abre con el navegador, sin conexión, también en el móvil.</source>
        <extracomment>A note for each sound the web version lacks may follow, one a line.</extracomment>
        <translation>As actividades están no ficheiro:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Envíao ás familias por correo ou mensaxería: ábrese co navegador, sen conexión, tamén no móbil.</translation>
    </message>
</context>
<context>
    <name>tornavela::CountWords</name>
    <message>
        <source>dos</source>
        <translation>dous</translation>
    </message>
    <message>
        <source>tres</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>cuatro</source>
        <translation>catro</translation>
    </message>
    <message>
        <source>seis</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>ocho</source>
        <translation>oito</translation>
    </message>
    <message>
        <source>nueve</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>diez</source>
        <translation>dez</translation>
    </message>
    <message>
        <source>doce</source>
        <translation>doce</translation>
    </message>
</context>
<context>
    <name>tornavela::CreditsBox</name>
    <message>
        <source>Software libre: GPL-3.0 o posterior</source>
        <translation>Software libre: GPL-3.0 ou posterior</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Licencia GPL-3.0 o posterior</source>
        <translation>Licenza GPL-3.0 ou posterior</translation>
    </message>
    <message>
        <source>Abre el texto de la licencia.</source>
        <translation>Abre o texto da licenza.</translation>
    </message>
    <message>
        <source>V %1</source>
        <extracomment>Short for &quot;Versión&quot; beside the logo.</extracomment>
        <translation>V %1</translation>
    </message>
    <message>
        <source>Equipo Tornavela, 2026</source>
        <translation>Equipo Tornavela, 2026</translation>
    </message>
    <message>
        <source>No se ha podido abrir el texto de la licencia. Está en:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Non se puido abrir o texto da licenza. Está en:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Licencia</source>
        <comment>title of the message</comment>
        <translation>Licenza</translation>
    </message>
</context>
<context>
    <name>tornavela::DestinationPage</name>
    <message>
        <source>Carpeta elegida</source>
        <translation>Cartafol escollido</translation>
    </message>
    <message>
        <source>La carpeta de destino.</source>
        <translation>O cartafol de destino.</translation>
    </message>
    <message>
        <source>%1 ya existe, por ello la carpeta por defecto se llamará:<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <extracomment>%1 is the default folder, taken; %2 the numbered folder made instead.</extracomment>
        <translation>%1 xa existe, por iso o cartafol predeterminado chamarase:<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>No se puede crear la carpeta por defecto: ya existen %1 y todas sus variantes numeradas, de %2 a %3 y %4.<byte value="xd"/>
Por favor, selecciona otra carpeta o crea una nueva.</source>
        <extracomment>%1 is the default folder; %2, %3 and %4 its first, 99th and 100th numbered names.</extracomment>
        <translation>Non se pode crear o cartafol predeterminado: xa existen %1 e todas as súas variantes numeradas, de %2 a %3 e %4.<byte value="xd"/>
Por favor, selecciona outro cartafol ou crea un novo.</translation>
    </message>
    <message>
        <source>No se ha podido crear la carpeta:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Por favor, selecciona otra carpeta o crea una nueva.</source>
        <translation>Non se puido crear o cartafol:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Por favor, selecciona outro cartafol ou crea un novo.</translation>
    </message>
    <message>
        <source>Las actividades que vas a crear se situarán de forma automática en la siguiente carpeta:</source>
        <translation>As actividades que vas crear situaranse automaticamente no seguinte cartafol:</translation>
    </message>
    <message>
        <source>Abre el selector de carpetas.</source>
        <translation>Abre o selector de cartafoles.</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <comment>the picture of a folder that opens the folder picker</comment>
        <translation>Cartafol</translation>
    </message>
    <message>
        <source>La carpeta contiene el paquete «%1». ¿Quieres modificarlo? Las filas que tienes preparadas se cambiarán por las suyas.</source>
        <translation>O cartafol contén o paquete «%1». Queres modificalo? As filas que tes preparadas substituiranse polas do paquete.</translation>
    </message>
    <message>
        <source>La carpeta contiene el paquete «%1». ¿Quieres modificarlo?</source>
        <translation>O cartafol contén o paquete «%1». Queres modificalo?</translation>
    </message>
    <message>
        <source>No se puede abrir el paquete «%1»:</source>
        <extracomment>The reasons follow, one a line.</extracomment>
        <translation>Non se pode abrir o paquete «%1»:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a file of the package and why it cannot be read</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No se han podido leer estos archivos del paquete; sus filas los tendrán vacíos:</source>
        <translation>Non se puideron ler estes ficheiros do paquete; as súas filas quedarán sen eles:</translation>
    </message>
</context>
<context>
    <name>tornavela::DraftRow</name>
    <message>
        <source>está vacía</source>
        <extracomment>What a row of pictures, sounds and names lacks, after &quot;Fila 3: &quot;.</extracomment>
        <translation>está baleira</translation>
    </message>
    <message>
        <source>faltan la imagen y el sonido</source>
        <translation>faltan a imaxe e o son</translation>
    </message>
    <message>
        <source>faltan la imagen y el nombre</source>
        <translation>faltan a imaxe e o nome</translation>
    </message>
    <message>
        <source>faltan el sonido y el nombre</source>
        <translation>faltan o son e o nome</translation>
    </message>
    <message>
        <source>falta la imagen</source>
        <translation>falta a imaxe</translation>
    </message>
    <message>
        <source>falta el sonido</source>
        <translation>falta o son</translation>
    </message>
    <message>
        <source>falta el nombre</source>
        <translation>falta o nome</translation>
    </message>
</context>
<context>
    <name>tornavela::DraftStore</name>
    <message>
        <source>no se puede crear la carpeta del borrador %1</source>
        <extracomment>Why a picture or sound could not be kept in the draft; it follows a colon.</extracomment>
        <translation>non se pode crear o cartafol do borrador %1</translation>
    </message>
    <message>
        <source>no se puede leer el archivo</source>
        <extracomment>Why a picture or sound could not be kept in the draft; it follows a colon.</extracomment>
        <translation>non se pode ler o ficheiro</translation>
    </message>
    <message>
        <source>no se ha podido leer entero</source>
        <extracomment>Why a picture or sound could not be kept in the draft; it follows a colon.</extracomment>
        <translation>non se puido ler enteiro</translation>
    </message>
    <message>
        <source>no se puede escribir en %1 (¿está llena la unidad?)</source>
        <extracomment>Why a picture or sound could not be kept in the draft; it follows a colon.</extracomment>
        <translation>non se pode escribir en %1 (está chea a unidade?)</translation>
    </message>
</context>
<context>
    <name>tornavela::FolderPicker</name>
    <message>
        <source>Carpeta elegida</source>
        <translation>Cartafol escollido</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Novo cartafol</translation>
    </message>
    <message>
        <source>Elige la carpeta de destino</source>
        <translation>Escolle o cartafol de destino</translation>
    </message>
    <message>
        <source>El nombre no puede llevar el signo &quot;%1&quot;.</source>
        <translation>O nome non pode levar o signo «%1».</translation>
    </message>
    <message>
        <source>La carpeta en la que se crearía no existe: %1</source>
        <translation>O cartafol no que se crearía non existe: %1</translation>
    </message>
    <message>
        <source>No tienes permiso para crear carpetas en %1</source>
        <translation>Non tes permiso para crear cartafoles en %1</translation>
    </message>
    <message>
        <source>Ya hay un elemento oculto con ese nombre.</source>
        <translation>Xa hai un elemento oculto con ese nome.</translation>
    </message>
    <message>
        <source>Unidad</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Cartafoles</translation>
    </message>
    <message>
        <source>Archivos de la carpeta</source>
        <translation>Ficheiros do cartafol</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Para el nombre de esta nueva carpeta utiliza solamente letras, ocho como máximo.<byte value="xd"/>
No utilices acentos.</source>
        <translation>Para o nome deste novo cartafol utiliza só letras, oito como máximo.<byte value="xd"/>
Non poñas acentos.</translation>
    </message>
    <message>
        <source>La carpeta elegida ya existe. Utiliza otro nombre.</source>
        <translation>O cartafol escollido xa existe. Utiliza outro nome.</translation>
    </message>
    <message>
        <source>No se ha podido crear la carpeta:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <extracomment>%1 is the new folder&apos;s path, %2 why it could not be made.</extracomment>
        <translation>Non se puido crear o cartafol:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>La carpeta elegida contiene archivos que podrían modificarse al crear el paquete de actividades.<byte value="xd"/>
Por favor, selecciona otra carpeta o crea una nueva.</source>
        <translation>O cartafol escollido contén ficheiros que poderían modificarse ao crear o paquete de actividades.<byte value="xd"/>
Por favor, selecciona outro cartafol ou crea un novo.</translation>
    </message>
</context>
<context>
    <name>tornavela::FormatHelpPage</name>
    <message>
        <source>Imágenes:</source>
        <translation>Imaxes:</translation>
    </message>
    <message>
        <source>Sonidos:</source>
        <translation>Sons:</translation>
    </message>
    <message>
        <source>Valen las fotos tal como salen del móvil o de la cámara.</source>
        <translation>Valen as fotos tal como saen do móbil ou da cámara.</translation>
    </message>
    <message>
        <source>JPEG, HEIC, PNG u otras, y también dibujos. El programa las convierte para el reproductor: las reduce enteras, sin cortarlas, a 148 píxeles de ancho y 84 píxeles de alto como mucho.</source>
        <translation>JPEG, HEIC, PNG ou outras, e tamén debuxos. O programa convérteas para o reprodutor: redúceas enteiras, sen cortalas, a 148 píxeles de ancho e 84 píxeles de alto como moito.</translation>
    </message>
    <message>
        <source>Valen las grabaciones y los vídeos del móvil.</source>
        <translation>Valen as gravacións e os vídeos do móbil.</translation>
    </message>
</context>
<context>
    <name>tornavela::InformationPage</name>
    <message>
        <source>Información</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Qué es Zuvo 3.0</source>
        <translation>Que é Zuvo 3.0</translation>
    </message>
    <message>
        <source>Qué es Tornavela</source>
        <translation>Que é Tornavela</translation>
    </message>
    <message>
        <source>El programa que ejecuta las actividades.</source>
        <translation>O programa que executa as actividades.</translation>
    </message>
    <message>
        <source>Las actividades que crea este programa.</source>
        <translation>As actividades que crea este programa.</translation>
    </message>
</context>
<context>
    <name>tornavela::IntroductionPage</name>
    <message>
        <source>Acerca de Tornavela</source>
        <translation>Acerca de Tornavela</translation>
    </message>
    <message>
        <source>Programa que realiza actividades para Zuvo 3.0</source>
        <translation>Programa que fai actividades para Zuvo 3.0</translation>
    </message>
    <message>
        <source>Versión %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Este programa te permite generar un conjunto de actividades para el programa Zuvo 3.0. Estas actividades trabajan los nombres relacionando la producción oral o escrita con la imagen.</source>
        <translation>Este programa permíteche xerar un conxunto de actividades para o programa Zuvo 3.0. Estas actividades traballan os nomes relacionando a produción oral ou escrita coa imaxe.</translation>
    </message>
    <message>
        <source>Más información</source>
        <translation>Máis información</translation>
    </message>
    <message>
        <source>Advertencia:</source>
        <translation>Advertencia:</translation>
    </message>
    <message>
        <source>El programa creará un paquete de actividades para Zuvo 3.0. Si aún no tienes instalado este programa, pulsa &quot;Stop&quot; e instálalo antes de continuar.</source>
        <extracomment>&quot;Stop&quot; names the stop sign painted on the page.</extracomment>
        <translation>O programa creará un paquete de actividades para Zuvo 3.0. Se aínda non tes instalado este programa, preme «Stop» e instálao antes de continuar.</translation>
    </message>
    <message>
        <source>los nombres</source>
        <extracomment>Underlined in the description &quot;Este programa te permite generar...&quot;: must be written there exactly as here.</extracomment>
        <translation>os nomes</translation>
    </message>
    <message>
        <source>Qué es Zuvo 3.0 y qué es Tornavela.</source>
        <translation>Que é Zuvo 3.0 e que é Tornavela.</translation>
    </message>
</context>
<context>
    <name>tornavela::NamesCountPage</name>
    <message>
        <source>Número de nombres</source>
        <translation>Número de nomes</translation>
    </message>
    <message>
        <source>Cuántos nombres se trabajan en el paquete de actividades.</source>
        <translation>Cantos nomes se traballan no paquete de actividades.</translation>
    </message>
    <message>
        <source>Elige el número de nombres que quieres que se trabajen en este paquete de actividades:</source>
        <translation>Escolle o número de nomes que queres que se traballen neste paquete de actividades:</translation>
    </message>
    <message>
        <source>Tienes que elegir el número de nombres que quieres que se trabajen en este paquete</source>
        <translation>Tes que escoller o número de nomes que queres que se traballen neste paquete</translation>
    </message>
    <message>
        <source>Idioma de las actividades</source>
        <translation>Lingua das actividades</translation>
    </message>
    <message>
        <source>En qué idioma leen y oyen los niños las actividades.</source>
        <translation>En que lingua len e escoitan os nenos e nenas as actividades.</translation>
    </message>
    <message>
        <source>Idioma de las actividades:</source>
        <translation>Lingua das actividades:</translation>
    </message>
</context>
<context>
    <name>tornavela::Page</name>
    <message>
        <source>Conoce                     nombres</source>
        <extracomment>Title of the pages after the names count is chosen. The run of blanks is the gap the chosen count (&quot;cuatro&quot;, &quot;doce&quot;...) is laid over, so the title reads &quot;Conoce doce nombres&quot;. Keep one word before the run and one after it, with no other blanks, and about as many blanks: the word is as wide as the run.</extracomment>
        <translation>Coñece                     nomes</translation>
    </message>
    <message>
        <source>Tornavela: pulsa para empezar</source>
        <translation>Tornavela: preme para comezar</translation>
    </message>
    <message>
        <source>Acerca de Tornavela</source>
        <translation>Acerca de Tornavela</translation>
    </message>
    <message>
        <source>Carpeta de destino</source>
        <translation>Cartafol de destino</translation>
    </message>
    <message>
        <source>Número de nombres</source>
        <translation>Número de nomes</translation>
    </message>
    <message>
        <source>Lo que necesitas</source>
        <translation>O que necesitas</translation>
    </message>
    <message>
        <source>Formatos de imagen y sonido</source>
        <translation>Formatos de imaxe e son</translation>
    </message>
    <message>
        <source>Imágenes, sonidos y nombres</source>
        <translation>Imaxes, sons e nomes</translation>
    </message>
    <message>
        <source>Cómo se llenan las filas</source>
        <translation>Como se enchen as filas</translation>
    </message>
    <message>
        <source>Crear el paquete</source>
        <translation>Crear o paquete</translation>
    </message>
    <message>
        <source>Paquete creado</source>
        <translation>Paquete creado</translation>
    </message>
    <message>
        <source>Elige la carpeta de destino</source>
        <translation>Escolle o cartafol de destino</translation>
    </message>
    <message>
        <source>Créditos</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Qué es Zuvo 3.0</source>
        <translation>Que é Zuvo 3.0</translation>
    </message>
    <message>
        <source>Qué es Tornavela</source>
        <translation>Que é Tornavela</translation>
    </message>
    <message>
        <source>Recordatorio de la carpeta</source>
        <translation>Lembrete do cartafol</translation>
    </message>
</context>
<context>
    <name>tornavela::PickedMedia</name>
    <message>
        <source>Todos los archivos</source>
        <comment>file dialog filter</comment>
        <translation>Todos os ficheiros</translation>
    </message>
    <message>
        <source>Imagen</source>
        <comment>file dialog filter</comment>
        <translation>Imaxe</translation>
    </message>
    <message>
        <source>Sonidos</source>
        <comment>file dialog filter</comment>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Preparando los archivos…</source>
        <translation>Preparando os ficheiros…</translation>
    </message>
    <message>
        <source>castellano</source>
        <translation>castelán</translation>
    </message>
    <message>
        <source>catalán</source>
        <translation>catalán</translation>
    </message>
    <message>
        <source>gallego</source>
        <translation>galego</translation>
    </message>
    <message>
        <source>euskera</source>
        <translation>éuscaro</translation>
    </message>
    <message>
        <source>inglés</source>
        <translation>inglés</translation>
    </message>
    <message>
        <source>portugués</source>
        <translation>portugués</translation>
    </message>
    <message>
        <source>dicho con la voz del ordenador</source>
        <extracomment>How a row&apos;s sound was made, after the name: &quot;ÁRBOL: dicho con la voz del ordenador.&quot;</extracomment>
        <translation>dito coa voz do ordenador</translation>
    </message>
    <message>
        <source>dicho con la voz del ordenador en %1, a falta de una voz en %2</source>
        <extracomment>%1 is the language of the voice that spoke, %2 the activities&apos; language, which this computer has no voice for: &quot;…en portugués, a falta de una voz en gallego&quot;.</extracomment>
        <translation>dito coa voz do ordenador en %1, a falta dunha voz en %2</translation>
    </message>
</context>
<context>
    <name>tornavela::Pictures</name>
    <message>
        <source>Añadir una carpeta…</source>
        <translation>Engadir un cartafol…</translation>
    </message>
    <message>
        <source>Agregar imágenes</source>
        <translation>Engadir imaxes</translation>
    </message>
    <message>
        <source>Agregar sonidos</source>
        <translation>Engadir sons</translation>
    </message>
    <message>
        <source>Agregar textos</source>
        <translation>Engadir textos</translation>
    </message>
    <message>
        <source>Eliminar imágenes</source>
        <translation>Eliminar imaxes</translation>
    </message>
    <message>
        <source>Eliminar sonidos</source>
        <translation>Eliminar sons</translation>
    </message>
    <message>
        <source>Eliminar textos</source>
        <translation>Eliminar textos</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Adiante</translation>
    </message>
    <message>
        <source>Ponerle otro nombre al paquete (recomendado)</source>
        <translation>Poñerlle outro nome ao paquete (recomendado)</translation>
    </message>
    <message>
        <source>Seleccionar otra carpeta</source>
        <translation>Seleccionar outro cartafol</translation>
    </message>
</context>
<context>
    <name>tornavela::PressLabel</name>
    <message>
        <source>Adelante</source>
        <extracomment>The forward sign&apos;s name for screen readers.</extracomment>
        <translation>Adiante</translation>
    </message>
    <message>
        <source>Pasa a la página siguiente.</source>
        <translation>Pasa á páxina seguinte.</translation>
    </message>
    <message>
        <source>Atrás</source>
        <extracomment>The back sign&apos;s name for screen readers.</extracomment>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Vuelve a la página anterior.</source>
        <translation>Volve á páxina anterior.</translation>
    </message>
    <message>
        <source>Salir</source>
        <extracomment>The stop sign&apos;s name for screen readers.</extracomment>
        <translation>Saír</translation>
    </message>
    <message>
        <source>La señal de Stop: deja el asistente.</source>
        <translation>O sinal de Stop: sae do asistente.</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <extracomment>The words over the help sign, and their name for screen readers.</extracomment>
        <translation>Axuda</translation>
    </message>
    <message>
        <source>Explica cómo se usa esta página (F1).</source>
        <translation>Explica como se usa esta páxina (F1).</translation>
    </message>
    <message>
        <source>No hay ayuda para esta página.</source>
        <translation>Non hai axuda para esta páxina.</translation>
    </message>
    <message>
        <source>Volver</source>
        <extracomment>The word beside the lizard that leads back from the pages about the program, and the lizard&apos;s name for screen readers.</extracomment>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Vuelve a la página de información.</source>
        <translation>Volve á páxina de información.</translation>
    </message>
</context>
<context>
    <name>tornavela::QtPlatform</name>
    <message>
        <source>Aceptar</source>
        <comment>button</comment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Sí</source>
        <comment>button</comment>
        <translation>Si</translation>
    </message>
    <message>
        <source>No</source>
        <comment>button</comment>
        <translation>Non</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <comment>button</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Vista previa</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Escuchar</source>
        <comment>button</comment>
        <extracomment>The file dialog&apos;s button that plays the sound file under the cursor.</extracomment>
        <translation>Escoitar</translation>
    </message>
    <message>
        <source>Reproduce el sonido elegido.</source>
        <translation>Reproduce o son escollido.</translation>
    </message>
    <message>
        <source>No se puede escuchar: falta el módulo de sonido del programa.</source>
        <translation>Non se pode escoitar: falta o módulo de son do programa.</translation>
    </message>
    <message>
        <source>Sin vista previa</source>
        <translation>Sen vista previa</translation>
    </message>
    <message>
        <source>No se puede grabar: falta el módulo de sonido del programa.</source>
        <translation>Non se pode gravar: falta o módulo de son do programa.</translation>
    </message>
    <message>
        <source>Grabar un nombre</source>
        <translation>Gravar un nome</translation>
    </message>
</context>
<context>
    <name>tornavela::QuitReminder</name>
    <message>
        <source>La carpeta creada.</source>
        <translation>O cartafol creado.</translation>
    </message>
    <message>
        <source>Te recuerdo que en el proceso de ejecución del programa Tornavela se ha creado la carpeta:</source>
        <translation>Lémbroche que durante a execución do programa Tornavela se creou o cartafol:</translation>
    </message>
    <message>
        <source>Lo que has preparado queda guardado para la próxima vez.</source>
        <translation>O que preparaches queda gardado para a próxima vez.</translation>
    </message>
    <message>
        <source>Quiero borrarla</source>
        <translation>Quero borralo</translation>
    </message>
    <message>
        <source>Quiero dejarla</source>
        <translation>Quero deixalo</translation>
    </message>
    <message>
        <source>Borra la carpeta que ha creado el programa (a la papelera, si la hay) y termina.</source>
        <translation>Borra o cartafol que creou o programa (á papeleira, se a hai) e remata.</translation>
    </message>
    <message>
        <source>Deja la carpeta como está y termina.</source>
        <translation>Deixa o cartafol como está e remata.</translation>
    </message>
    <message>
        <source>La carpeta elegida ya existía y Tornavela no ha cambiado nada en ella. Lo que has preparado queda guardado para la próxima vez:</source>
        <translation>O cartafol escollido xa existía e Tornavela non cambiou nada nel. O que preparaches queda gardado para a próxima vez:</translation>
    </message>
    <message>
        <source>Tu carpeta, que sigue como estaba.</source>
        <translation>O teu cartafol, que segue como estaba.</translation>
    </message>
    <message>
        <source>No se ha podido borrar la carpeta. Puedes borrarla a mano; está en:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Non se puido borrar o cartafol. Podes borralo a man; está en:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>tornavela::RecordDialog</name>
    <message>
        <source>Pulsa «Grabar» y di el nombre.</source>
        <extracomment>&quot;Grabar&quot; is the name of the button that starts recording.</extracomment>
        <translation>Preme «Gravar» e di o nome.</translation>
    </message>
    <message>
        <source>Grabar</source>
        <comment>button</comment>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Parar</source>
        <comment>button</comment>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Escuchar</source>
        <comment>button</comment>
        <translation>Escoitar</translation>
    </message>
    <message>
        <source>Grabar un nombre</source>
        <translation>Gravar un nome</translation>
    </message>
    <message>
        <source>Guardar</source>
        <comment>button</comment>
        <translation>Gardar</translation>
    </message>
    <message>
        <source>Descartar</source>
        <comment>button</comment>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Grabando… Pulsa «Parar» al terminar.</source>
        <extracomment>&quot;Parar&quot; is the name of the button that stops recording.</extracomment>
        <translation>Gravando… Preme «Parar» ao rematar.</translation>
    </message>
    <message>
        <source>No se ha podido empezar a grabar: el micrófono no responde o lo está usando otro programa.</source>
        <translation>Non se puido comezar a gravar: o micrófono non responde ou estao a usar outro programa.</translation>
    </message>
    <message>
        <source>Grabación de %1 s. Escúchala, guárdala o descártala.</source>
        <extracomment>%1 is the length of the recording in seconds.</extracomment>
        <translation>Gravación de %1 s. Escóitaa, gárdaa ou descártaa.</translation>
    </message>
    <message>
        <source>No se encuentra ningún micrófono en este equipo.</source>
        <translation>Non se atopa ningún micrófono neste equipo.</translation>
    </message>
    <message>
        <source>No se ha podido guardar la grabación en la carpeta temporal del sistema.</source>
        <translation>Non se puido gardar a gravación no cartafol temporal do sistema.</translation>
    </message>
</context>
<context>
    <name>tornavela::RequirementsPage</name>
    <message>
        <source>Para esta actividad necesitas:</source>
        <translation>Para esta actividade necesitas:</translation>
    </message>
    <message>
        <source>fotos o dibujos de esos objetos.</source>
        <extracomment>Follows the chosen count, shown before it: &quot;cuatro fotos o dibujos...&quot;.</extracomment>
        <translation>debuxos ou fotos deses obxectos.</translation>
    </message>
    <message>
        <source>grabaciones de voz con los</source>
        <extracomment>Follows the chosen count, shown before it, and goes on in the next line&apos;s &quot;nombres de esos objetos.&quot;: &quot;cuatro grabaciones de voz con los / nombres...&quot;.</extracomment>
        <translation>sons gravados cos</translation>
    </message>
    <message>
        <source>nombres de esos objetos.</source>
        <extracomment>Ends the line &quot;grabaciones de voz con los&quot; above it.</extracomment>
        <translation>nomes deses obxectos.</translation>
    </message>
    <message>
        <source>Sirven las fotos y las grabaciones tal como las hace el móvil, o los ejemplos que vienen con Tornavela, en la carpeta:</source>
        <translation>Serven as fotos e as gravacións tal como as fai o móbil, ou os exemplos que veñen con Tornavela, no cartafol:</translation>
    </message>
    <message>
        <source>Más información</source>
        <translation>Máis información</translation>
    </message>
    <message>
        <source>Los formatos de imagen y sonido admitidos.</source>
        <translation>Os formatos de imaxe e son admitidos.</translation>
    </message>
    <message>
        <source>La carpeta de los ejemplos.</source>
        <translation>O cartafol dos exemplos.</translation>
    </message>
</context>
<context>
    <name>tornavela::ResourcesHelpPage</name>
    <message>
        <source>Cómo se llenan las filas</source>
        <translation>Como se enchen as filas</translation>
    </message>
    <message>
        <source>Cada fila es un nombre: su imagen, su sonido y el nombre escrito.</source>
        <translation>Cada fila é un nome: a súa imaxe, o seu son e o nome escrito.</translation>
    </message>
    <message>
        <source>Lo que agregas llena las primeras filas a las que les falta eso. Lo que eliminas deja un hueco en su fila; las demás filas no se mueven.</source>
        <translation>O que engades enche as primeiras filas ás que lles falta iso. O que eliminas deixa un oco na súa fila; as demais filas non se moven.</translation>
    </message>
    <message>
        <source>También puedes arrastrar fotos, grabaciones o una carpeta entera sobre las filas.</source>
        <translation>Tamén podes arrastrar fotos, gravacións ou un cartafol enteiro sobre as filas.</translation>
    </message>
    <message>
        <source>Para corregir un nombre, haz doble clic sobre él o pulsa F2 o Intro.</source>
        <translation>Para corrixir un nome, fai dobre clic sobre el ou preme F2 ou Intro.</translation>
    </message>
    <message>
        <source>Para mover filas, arrástralas o pulsa Alt+Arriba y Alt+Abajo. Supr las quita.</source>
        <translation>Para mover filas, arrástraas ou preme Alt+Arriba e Alt+Abaixo. Supr quítaas.</translation>
    </message>
    <message>
        <source>El menú de la fila (botón derecho o tecla de menú) cambia su imagen o su sonido. «Voz» pone el nombre dicho por el ordenador; «Grabar», dicho con tu voz.</source>
        <extracomment>«Voz» and «Grabar» are the buttons a row without a sound shows (tornavela::RowTable): write them as they are translated there.</extracomment>
        <translation>O menú da fila (botón dereito ou tecla de menú) cambia a súa imaxe ou o seu son. «Voz» pon o nome dito polo ordenador; «Gravar», dito coa túa voz.</translation>
    </message>
    <message>
        <source>Si hay más filas que nombres, las que sobran se guardan aparte, marcadas: no se borran ni entran en el paquete.</source>
        <translation>Se hai máis filas que nomes, as que sobran gárdanse á parte, marcadas: non se borran nin entran no paquete.</translation>
    </message>
    <message>
        <source>Vuelve a las filas.</source>
        <translation>Volve ás filas.</translation>
    </message>
</context>
<context>
    <name>tornavela::ResourcesPage</name>
    <message>
        <source>naranja.gif</source>
        <comment>example of a picture&apos;s file name, named as the example name</comment>
        <translation>laranxa.gif</translation>
    </message>
    <message>
        <source>naranja.wav</source>
        <comment>example of a sound&apos;s file name, named as the example name</comment>
        <translation>laranxa.wav</translation>
    </message>
    <message>
        <source>NARANJA</source>
        <comment>example of a name, as the teacher writes names</comment>
        <translation>LARANXA</translation>
    </message>
    <message>
        <source>Cambiar la imagen de la fila…</source>
        <translation>Cambiar a imaxe da fila…</translation>
    </message>
    <message>
        <source>Cambiar el sonido de la fila…</source>
        <translation>Cambiar o son da fila…</translation>
    </message>
    <message>
        <source>Subir las filas (Alt+Arriba)</source>
        <translation>Subir as filas (Alt+Arriba)</translation>
    </message>
    <message>
        <source>Bajar las filas (Alt+Abajo)</source>
        <translation>Baixar as filas (Alt+Abaixo)</translation>
    </message>
    <message>
        <source>Quitar las filas (Supr)</source>
        <translation>Quitar as filas (Supr)</translation>
    </message>
    <message>
        <source>Especifica los archivos a cargar agregándolos a las listas siguientes. Ejemplo:</source>
        <translation>Indica os ficheiros que queres cargar engadíndoos ás listas seguintes. Exemplo:</translation>
    </message>
    <message>
        <source>IMÁGENES</source>
        <translation>IMAXES</translation>
    </message>
    <message>
        <source>SONIDOS</source>
        <translation>SONS</translation>
    </message>
    <message>
        <source>TEXTOS</source>
        <translation>TEXTOS</translation>
    </message>
    <message>
        <source>Imágenes, sonidos y nombres</source>
        <translation>Imaxes, sons e nomes</translation>
    </message>
    <message>
        <source>Una fila por nombre. F2 corrige el nombre, Intro muestra la imagen o toca el sonido, Alt+Arriba y Alt+Abajo mueven las filas, Supr las quita; el menú de la fila cambia su imagen o su sonido. Se pueden arrastrar aquí fotos, grabaciones o una carpeta entera.</source>
        <translation>Unha fila por nome. F2 corrixe o nome, Intro mostra a imaxe ou reproduce o son, Alt+Arriba e Alt+Abaixo moven as filas, Supr quítaas; o menú da fila cambia a súa imaxe ou o seu son. Podes arrastrar aquí fotos, gravacións ou un cartafol enteiro.</translation>
    </message>
    <message>
        <source>Elige imágenes para las filas que no tienen, convertidas para el reproductor si hace falta.</source>
        <translation>Escolle imaxes para as filas que non teñen, convertidas para o reprodutor se fai falta.</translation>
    </message>
    <message>
        <source>Quita la imagen de las filas seleccionadas; las filas se quedan.</source>
        <translation>Quita a imaxe das filas seleccionadas; as filas quedan.</translation>
    </message>
    <message>
        <source>Elige sonidos para las filas que no tienen, convertidos para el reproductor si hace falta. Una fila sin sonido ofrece la voz del ordenador y grabar.</source>
        <translation>Escolle sons para as filas que non teñen, convertidos para o reprodutor se fai falta. Unha fila sen son ofrece a voz do ordenador e gravar.</translation>
    </message>
    <message>
        <source>Quita el sonido de las filas seleccionadas; las filas se quedan.</source>
        <translation>Quita o son das filas seleccionadas; as filas quedan.</translation>
    </message>
    <message>
        <source>Escribe un nombre para la primera fila que no tiene, tal y como se verá en las actividades.</source>
        <translation>Escribe un nome para a primeira fila que non o ten, tal e como se verá nas actividades.</translation>
    </message>
    <message>
        <source>Quita el nombre de las filas seleccionadas; las filas se quedan.</source>
        <translation>Quita o nome das filas seleccionadas; as filas quedan.</translation>
    </message>
    <message>
        <source>Elige una carpeta: sus imágenes y sus sonidos se emparejan por el nombre del archivo (gato.jpg con gato.m4a) y cada pareja llena una fila con ese nombre.</source>
        <translation>Escolle un cartafol: as súas imaxes e os seus sons emparéllanse polo nome do ficheiro (gato.jpg con gato.m4a) e cada parella enche unha fila con ese nome.</translation>
    </message>
    <message>
        <source>Decir «%1» con la voz del ordenador</source>
        <translation>Dicir «%1» coa voz do ordenador</translation>
    </message>
    <message>
        <source>Decir el nombre con la voz del ordenador (en una fila con nombre)</source>
        <translation>Dicir o nome coa voz do ordenador (nunha fila con nome)</translation>
    </message>
    <message>
        <source>Grabar «%1» con mi voz…</source>
        <translation>Gravar «%1» coa miña voz…</translation>
    </message>
    <message>
        <source>Grabar el nombre con mi voz (en una fila con nombre)</source>
        <translation>Gravar o nome coa miña voz (nunha fila con nome)</translation>
    </message>
    <message numerus="yes">
        <source>Se han convertido para que el reproductor las muestre:
%1</source>
        <translation>
            <numerusform>Esta imaxe converteuse para que o reprodutor a mostre:
%1</numerusform>
            <numerusform>Estas imaxes convertéronse para que o reprodutor as mostre:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Se han convertido para que el reproductor los toque:
%1</source>
        <translation>
            <numerusform>Este son converteuse para que o reprodutor o reproduza:
%1</numerusform>
            <numerusform>Estes sons convertéronse para que o reprodutor os reproduza:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Se ha añadido 1 fila con imagen y sonido.</source>
        <translation>Engadiuse 1 fila con imaxe e son.</translation>
    </message>
    <message numerus="yes">
        <source>Se han añadido %n filas con imagen y sonido.</source>
        <translation>
            <numerusform>Engadiuse %n fila con imaxe e son.</numerusform>
            <numerusform>Engadíronse %n filas con imaxe e son.</numerusform>
        </translation>
    </message>
    <message>
        <source>Se ha añadido 1 fila solo con imagen.</source>
        <translation>Engadiuse 1 fila só con imaxe.</translation>
    </message>
    <message numerus="yes">
        <source>Se han añadido %n filas solo con imagen.</source>
        <translation>
            <numerusform>Engadiuse %n fila só con imaxe.</numerusform>
            <numerusform>Engadíronse %n filas só con imaxe.</numerusform>
        </translation>
    </message>
    <message>
        <source>Se ha añadido 1 fila solo con sonido.</source>
        <translation>Engadiuse 1 fila só con son.</translation>
    </message>
    <message numerus="yes">
        <source>Se han añadido %n filas solo con sonido.</source>
        <translation>
            <numerusform>Engadiuse %n fila só con son.</numerusform>
            <numerusform>Engadíronse %n filas só con son.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n con imagen y sonido</source>
        <comment>rows added</comment>
        <translation>
            <numerusform>%n con imaxe e son</numerusform>
            <numerusform>%n con imaxe e son</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n solo con imagen</source>
        <comment>rows added</comment>
        <translation>
            <numerusform>%n só con imaxe</numerusform>
            <numerusform>%n só con imaxe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n solo con sonido</source>
        <comment>rows added</comment>
        <translation>
            <numerusform>%n só con son</numerusform>
            <numerusform>%n só con son</numerusform>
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
            <numerusform>Engadiuse %n fila: %1.</numerusform>
            <numerusform>Engadíronse %n filas: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cada fila se llama como sus archivos; si un nombre no está bien, corrígelo con doble clic o F2.</source>
        <translation>Cada fila chámase como os seus ficheiros; se un nome non está ben, corríxeo con dobre clic ou F2.</translation>
    </message>
    <message>
        <source>En la carpeta «%1» no hay imágenes ni sonidos.</source>
        <translation>No cartafol «%1» non hai imaxes nin sons.</translation>
    </message>
    <message>
        <source>Las carpetas que hay dentro de otra no se miran: añade cada una aparte.</source>
        <translation>Os cartafoles que hai dentro doutro non se miran: engade cada un á parte.</translation>
    </message>
    <message>
        <source>Se ha dejado %1, que no es una imagen ni un sonido.</source>
        <translation>Deixouse fóra %1, que non é unha imaxe nin un son.</translation>
    </message>
    <message numerus="yes">
        <source>Se han dejado %1, que no son imágenes ni sonidos.</source>
        <translation>
            <numerusform>Deixouse fóra %1, que non é unha imaxe nin un son.</numerusform>
            <numerusform>Deixáronse fóra %1, que non son imaxes nin sons.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Se han dejado %n archivos que no son imágenes ni sonidos.</source>
        <translation>
            <numerusform>Deixouse fóra %n ficheiro que non é unha imaxe nin un son.</numerusform>
            <numerusform>Deixáronse fóra %n ficheiros que non son imaxes nin sons.</numerusform>
        </translation>
    </message>
    <message>
        <source>Elige la carpeta de las fotos y las grabaciones</source>
        <translation>Escolle o cartafol das fotos e das gravacións</translation>
    </message>
    <message>
        <source>No se ha podido guardar «%1» en el borrador: %2</source>
        <translation>Non se puido gardar «%1» no borrador: %2</translation>
    </message>
    <message>
        <source>%1 → %2: %3.</source>
        <comment>a picked file, the player&apos;s copy of it and what was done to it</comment>
        <translation>%1 → %2: %3.</translation>
    </message>
    <message>
        <source>Escribe el nombre de la persona o el objeto tal y como deseas que aparezca en las actividades</source>
        <translation>Escribe o nome da persoa ou do obxecto tal e como queres que apareza nas actividades</translation>
    </message>
    <message>
        <source>Nombre</source>
        <comment>title of the prompt for a new name</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>¿Quieres quitar la fila %1 con su imagen, su sonido y su nombre?</source>
        <translation>Queres quitar a fila %1 coa súa imaxe, o seu son e o seu nome?</translation>
    </message>
    <message numerus="yes">
        <source>¿Quieres quitar las filas %1 con su imagen, su sonido y su nombre?</source>
        <translation>
            <numerusform>Queres quitar a fila %1 coa súa imaxe, o seu son e o seu nome?</numerusform>
            <numerusform>Queres quitar as filas %1 coa súa imaxe, o seu son e o seu nome?</numerusform>
        </translation>
    </message>
    <message>
        <source>No hay ningún programa en este equipo que toque «%1»; el reproductor de actividades sí lo tocará.</source>
        <translation>Non hai ningún programa neste equipo que reproduza «%1»; o reprodutor de actividades si o reproducirá.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <comment>a name and how its sound was made</comment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>No se puede grabar: la carpeta temporal del sistema no admite archivos nuevos (%1).</source>
        <translation>Non se pode gravar: o cartafol temporal do sistema non admite ficheiros novos (%1).</translation>
    </message>
    <message>
        <source>%1: grabado con tu voz.</source>
        <translation>%1: gravado coa túa voz.</translation>
    </message>
    <message>
        <source>Fila %1: %2.</source>
        <comment>a row and what it lacks</comment>
        <translation>Fila %1: %2.</translation>
    </message>
    <message>
        <source>Fila %1: no hay nada todavía.</source>
        <translation>Fila %1: aínda non hai nada.</translation>
    </message>
    <message>
        <source>Filas %1 a %2: no hay nada todavía.</source>
        <translation>Filas %1 a %2: aínda non hai nada.</translation>
    </message>
    <message>
        <source>¿Quieres hacer el paquete con todas las filas?</source>
        <translation>Queres facer o paquete con todas as filas?</translation>
    </message>
    <message>
        <source>¿Quieres hacer el paquete con las filas completas? Las demás quedarán aparte, sin perderse.</source>
        <translation>Queres facer o paquete coas filas completas? As demais quedarán á parte, sen perderse.</translation>
    </message>
    <message>
        <source>¿Quieres que el paquete sea de %1 nombres, con todas las filas?</source>
        <translation>Queres que o paquete sexa de %1 nomes, con todas as filas?</translation>
    </message>
    <message>
        <source>¿Quieres que el paquete sea de %1 nombres, con las filas completas? Las demás quedarán aparte, sin perderse.</source>
        <translation>Queres que o paquete sexa de %1 nomes, coas filas completas? As demais quedarán á parte, sen perderse.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>why the count is offered, then the offer</comment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Tienes %n filas completas y el paquete es de %1 nombres.</source>
        <translation>
            <numerusform>Tes %n fila completa e o paquete é de %1 nomes.</numerusform>
            <numerusform>Tes %n filas completas e o paquete é de %1 nomes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Para un paquete de %1 nombres falta algo:
%2</source>
        <translation>Para un paquete de %1 nomes falta algo:
%2</translation>
    </message>
    <message numerus="yes">
        <source>%1

Tienes %n filas completas.</source>
        <translation>
            <numerusform>%1

Tes %n fila completa.</numerusform>
            <numerusform>%1

Tes %n filas completas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tornavela::RowTable</name>
    <message>
        <source>(sin imagen)</source>
        <translation>(sen imaxe)</translation>
    </message>
    <message>
        <source>Fila %1: sin imagen</source>
        <translation>Fila %1: sen imaxe</translation>
    </message>
    <message>
        <source>Imagen de la fila %1: %2</source>
        <translation>Imaxe da fila %1: %2</translation>
    </message>
    <message>
        <source>Fila %1: sin sonido</source>
        <translation>Fila %1: sen son</translation>
    </message>
    <message>
        <source>Doble clic o Intro para escucharlo.</source>
        <translation>Dobre clic ou Intro para escoitalo.</translation>
    </message>
    <message>
        <source>Sonido de la fila %1: %2</source>
        <translation>Son da fila %1: %2</translation>
    </message>
    <message>
        <source>Fila %1: sin nombre</source>
        <translation>Fila %1: sen nome</translation>
    </message>
    <message>
        <source>Aparte: no entra en el paquete de este número de nombres. No se pierde.</source>
        <translation>Á parte: non entra no paquete deste número de nomes. Non se perde.</translation>
    </message>
    <message>
        <source>Aparte: no entra en el paquete.</source>
        <translation>Á parte: non entra no paquete.</translation>
    </message>
    <message>
        <source>Fila %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Voz</source>
        <comment>button: the row&apos;s name said by the computer&apos;s voice</comment>
        <extracomment>The help page on the rows (tornavela::ResourcesHelpPage) names this button.</extracomment>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Decir «%1» con la voz del ordenador</source>
        <translation>Dicir «%1» coa voz do ordenador</translation>
    </message>
    <message>
        <source>Decir el nombre de esta fila (escríbelo antes) con la voz del ordenador</source>
        <translation>Dicir o nome desta fila (escríbeo antes) coa voz do ordenador</translation>
    </message>
    <message>
        <source>Grabar</source>
        <comment>button: the row&apos;s name recorded with the teacher&apos;s voice</comment>
        <extracomment>The help page on the rows (tornavela::ResourcesHelpPage) names this button.</extracomment>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Grabar «%1» con mi voz…</source>
        <translation>Gravar «%1» coa miña voz…</translation>
    </message>
    <message>
        <source>Grabar el nombre de esta fila (escríbelo antes) con mi voz…</source>
        <translation>Gravar o nome desta fila (escríbeo antes) coa miña voz…</translation>
    </message>
</context>
<context>
    <name>tornavela::SplashPage</name>
    <message>
        <source>Licencia GPL-3.0+</source>
        <translation>Licenza GPL-3.0+</translation>
    </message>
    <message>
        <source>Muestra los créditos de Tornavela.</source>
        <translation>Mostra os créditos de Tornavela.</translation>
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
        <translation>%1 e %2</translation>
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
        <translation>O que quedou gardado a última vez cambiouse fóra de Tornavela, así que non se usou: queda apartado, sen tocar, en %1.</translation>
    </message>
    <message numerus="yes">
        <source>Tienes un paquete a medio preparar: «%1», %n nombres. ¿Quieres seguir con él?</source>
        <translation>
            <numerusform>Tes un paquete a medio preparar: «%1», un nome. Queres seguir con el?</numerusform>
            <numerusform>Tes un paquete a medio preparar: «%1», %n nomes. Queres seguir con el?</numerusform>
        </translation>
    </message>
    <message>
        <source>Tienes un paquete a medio preparar: «%1», %2 nombres. ¿Quieres seguir con él?</source>
        <extracomment>%2 is the number of names in words, as chosen on the names-count page.</extracomment>
        <translation>Tes un paquete a medio preparar: «%1», %2 nomes. Queres seguir con el?</translation>
    </message>
    <message>
        <source>No se puede guardar lo que llevas preparado en %1. Puedes seguir, pero si el programa se cierra antes de crear el paquete, se perderá.</source>
        <translation>Non se pode gardar o que levas preparado en %1. Podes seguir, pero se o programa se pecha antes de crear o paquete, perderase.</translation>
    </message>
</context>
</TS>
