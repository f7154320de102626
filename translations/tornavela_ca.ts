<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="es">
<context>
    <name>tornavela::AboutPlayerPage</name>
    <message>
        <source>Qué es Zuvo 3.0</source>
        <translation>Què és el Zuvo 3.0</translation>
    </message>
    <message>
        <source>Zuvo 3.0 es un programa que permite ejecutar actividades multimedia creadas con unas características particulares.</source>
        <translation>El Zuvo 3.0 és un programa que permet executar activitats multimèdia creades amb unes característiques particulars.</translation>
    </message>
    <message>
        <source>Según sus autores, Zuvo 3.0 es &quot;una plataforma para desarrollar y realizar actividades educativas que aprovecha las posibilidades del entorno Windows, y cuyo objetivo principal es ofrecer a los profesionales de la educación una herramienta con la que preparar distintos tipos de actividades para sus alumnos, facilitando la integración de recursos gráficos, textuales, sonoros y musicales&quot;.</source>
        <translation>Segons els seus autors, el Zuvo 3.0 és «una plataforma per desenvolupar i fer activitats educatives que aprofita les possibilitats de l&apos;entorn Windows, i que té com a objectiu principal oferir als professionals de l&apos;educació una eina amb què preparar diferents tipus d&apos;activitats per als seus alumnes, i que facilita la integració de recursos gràfics, textuals, sonors i musicals».</translation>
    </message>
</context>
<context>
    <name>tornavela::AboutProgramPage</name>
    <message>
        <source>Qué es Tornavela</source>
        <translation>Què és el Tornavela</translation>
    </message>
    <message>
        <source>Tornavela automatiza la creación de un paquete de actividades que se ejecutará con Zuvo 3.0.</source>
        <translation>El Tornavela automatitza la creació d&apos;un paquet d&apos;activitats que s&apos;executarà amb el Zuvo 3.0.</translation>
    </message>
    <message>
        <source>Este paquete de actividades está pensado para trabajar los nombres y está formado por:</source>
        <translation>Aquest paquet d&apos;activitats està pensat per treballar els noms i està format per:</translation>
    </message>
    <message>
        <source>1.- Actividades para mostrar el nombre de los objetos o personas a nivel oral.</source>
        <translation>1.- Activitats per mostrar el nom dels objectes o de les persones de forma oral.</translation>
    </message>
    <message>
        <source>2.- Actividades para relacionar el nombre que se escucha con el objeto o persona.</source>
        <translation>2.- Activitats per relacionar el nom que s&apos;escolta amb l&apos;objecte o la persona.</translation>
    </message>
    <message>
        <source>3.- Actividades para mostrar el nombre de los objetos o personas a nivel escrito.</source>
        <translation>3.- Activitats per mostrar el nom dels objectes o de les persones de forma escrita.</translation>
    </message>
    <message>
        <source>4.- Actividades para relacionar el nombre escrito con el objeto o persona.</source>
        <translation>4.- Activitats per relacionar el nom escrit amb l&apos;objecte o la persona.</translation>
    </message>
    <message>
        <source>mostrar el nombre</source>
        <comment>words of item 1</comment>
        <extracomment>Underlined in item &quot;1.- Actividades para mostrar el nombre...&quot;: must be written there exactly as here.</extracomment>
        <translation>mostrar el nom</translation>
    </message>
    <message>
        <source>nivel oral.</source>
        <extracomment>Underlined at the end of item &quot;1.- Actividades para mostrar el nombre...&quot;: must be written there exactly as here.</extracomment>
        <translation>forma oral.</translation>
    </message>
    <message>
        <source>relacionar el nombre que se escucha</source>
        <extracomment>Underlined in item &quot;2.- Actividades para relacionar el nombre que se escucha...&quot;: must be written there exactly as here.</extracomment>
        <translation>relacionar el nom que s&apos;escolta</translation>
    </message>
    <message>
        <source>mostrar el nombre</source>
        <comment>words of item 3</comment>
        <extracomment>Underlined in item &quot;3.- Actividades para mostrar el nombre...&quot;: must be written there exactly as here.</extracomment>
        <translation>mostrar el nom</translation>
    </message>
    <message>
        <source>nivel escrito.</source>
        <extracomment>Underlined at the end of item &quot;3.- Actividades para mostrar el nombre...&quot;: must be written there exactly as here.</extracomment>
        <translation>forma escrita.</translation>
    </message>
    <message>
        <source>relacionar el nombre escrito</source>
        <extracomment>Underlined in item &quot;4.- Actividades para relacionar el nombre escrito...&quot;: must be written there exactly as here.</extracomment>
        <translation>relacionar el nom escrit</translation>
    </message>
</context>
<context>
    <name>tornavela::BuildPage</name>
    <message>
        <source>Presione el botón &quot;Adelante&quot; para iniciar el proceso.</source>
        <extracomment>&quot;Adelante&quot; is the name of the page&apos;s forward arrow.</extracomment>
        <translation>Prem el botó «Endavant» per començar el procés.</translation>
    </message>
    <message>
        <source>La creación del paquete de actividades puede tardar unos instantes.</source>
        <translation>La creació del paquet d&apos;activitats pot trigar uns moments.</translation>
    </message>
    <message>
        <source>Pide el nombre del paquete de actividades.</source>
        <translation>Demana el nom del paquet d&apos;activitats.</translation>
    </message>
    <message>
        <source>El asistente de Zuvo ya tiene todos los datos necesarios para crear su nuevo paquete de actividades: %1</source>
        <translation>L&apos;assistent del Zuvo ja té totes les dades necessàries per crear el teu nou paquet d&apos;activitats: %1</translation>
    </message>
    <message>
        <source>El asistente de Zuvo ya tiene todos los datos necesarios para modificar su paquete de actividades: %1. Se reemplazará el paquete anterior.</source>
        <translation>L&apos;assistent del Zuvo ja té totes les dades necessàries per modificar el teu paquet d&apos;activitats: %1. Se substituirà el paquet anterior.</translation>
    </message>
    <message>
        <source>El asistente de Zuvo ya tiene todos los datos necesarios para modificar su paquete de actividades: %1. Se reemplazará el paquete anterior, «%2».</source>
        <translation>L&apos;assistent del Zuvo ja té totes les dades necessàries per modificar el teu paquet d&apos;activitats: %1. Se substituirà el paquet anterior, «%2».</translation>
    </message>
    <message>
        <source>Utiliza solamente letras, ocho como máximo. No utilices acentos.</source>
        <translation>Fes servir només lletres, vuit com a màxim. No posis accents.</translation>
    </message>
    <message>
        <source>Nombre del paquete</source>
        <translation>Nom del paquet</translation>
    </message>
    <message numerus="yes">
        <source>La carpeta ya contiene los paquetes %1. ¿Quieres reemplazarlos?</source>
        <comment>%1 is one package&apos;s index file or a list of them</comment>
        <translation>
            <numerusform>La carpeta ja conté el paquet %1. El vols substituir?</numerusform>
            <numerusform>La carpeta ja conté els paquets %1. Els vols substituir?</numerusform>
        </translation>
    </message>
    <message>
        <source>No se ha elegido el número de nombres.</source>
        <translation>No s&apos;ha triat el nombre de noms.</translation>
    </message>
</context>
<context>
    <name>tornavela::CompletionPage</name>
    <message>
        <source>La creación del paquete de actividades se ha completado.</source>
        <translation>La creació del paquet d&apos;activitats s&apos;ha completat.</translation>
    </message>
    <message>
        <source>El paquete de actividades%1ha sido creado en:</source>
        <extracomment>%1 is a run of blanks over which the package&apos;s name and &quot;.pac&quot; are shown, at a fixed place: the words before it must stay short.</extracomment>
        <translation>El paquet d&apos;activitats%1s&apos;ha creat a:</translation>
    </message>
    <message>
        <source>Si quieres ver las actividades que has creado pulsa &quot;Adelante&quot;, en caso contrario pulsa &quot;Stop&quot;.</source>
        <extracomment>&quot;Adelante&quot; and &quot;Stop&quot; name the page&apos;s forward arrow and its stop sign.</extracomment>
        <translation>Si vols veure les activitats que has creat, prem «Endavant»; si no, prem «Stop».</translation>
    </message>
    <message>
        <source>El paquete de actividades creado.</source>
        <translation>El paquet d&apos;activitats creat.</translation>
    </message>
    <message>
        <source>Probar el paquete en el navegador</source>
        <extracomment>The message shown when no program opens packages quotes these words.</extracomment>
        <translation>Prova el paquet al navegador</translation>
    </message>
    <message>
        <source>Abre las actividades en el navegador, para verlas como las jugarán los niños.</source>
        <translation>Obre les activitats al navegador, per veure-les tal com les faran els infants.</translation>
    </message>
    <message>
        <source>Guardar para tabletas</source>
        <translation>Desa per a tauletes</translation>
    </message>
    <message>
        <source>Guarda las actividades como página web en una carpeta, por ejemplo en una memoria USB.</source>
        <translation>Desa les activitats com a pàgina web en una carpeta, per exemple en una memòria USB.</translation>
    </message>
    <message>
        <source>Guardar para Moodle</source>
        <translation>Desa per al Moodle</translation>
    </message>
    <message>
        <source>Guarda las actividades como paquete SCORM, para subirlas a Moodle o a otra plataforma escolar.</source>
        <translation>Desa les activitats com a paquet SCORM, per pujar-les al Moodle o a una altra plataforma escolar.</translation>
    </message>
    <message>
        <source>Guardar en un solo archivo</source>
        <translation>Desa en un sol fitxer</translation>
    </message>
    <message>
        <source>Guarda las actividades en un único archivo que puedes enviar a las familias por correo o mensajería; se abre sin conexión, también en el móvil.</source>
        <translation>Desa les activitats en un únic fitxer que pots enviar a les famílies per correu o missatgeria; s&apos;obre sense connexió, també al mòbil.</translation>
    </message>
    <message>
        <source>Abre el paquete de actividades y termina el asistente.</source>
        <translation>Obre el paquet d&apos;activitats i tanca l&apos;assistent.</translation>
    </message>
    <message>
        <source>El paquete creado tiene problemas:</source>
        <extracomment>The reasons follow, one a line.</extracomment>
        <translation>El paquet creat té problemes:</translation>
    </message>
    <message>
        <source>En este equipo no hay ningún programa que abra los paquetes &quot;.pac&quot;: las actividades no se pueden ver desde aquí. Puedes verlas con «Probar el paquete en el navegador».<byte value="xd"/>
<byte value="xd"/>
El paquete está en:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
¿Quieres verlo en el administrador de archivos?</source>
        <extracomment>%1 is the package&apos;s path. The words in «» must be the link &quot;Probar el paquete en el navegador&quot; of the same page.</extracomment>
        <translation>En aquest ordinador no hi ha cap programa que obri els paquets «.pac»: les activitats no es poden veure des d&apos;aquí. Les pots veure amb «Prova el paquet al navegador».<byte value="xd"/>
<byte value="xd"/>
El paquet és a:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
El vols veure al gestor de fitxers?</translation>
    </message>
    <message>
        <source>No se ha podido abrir el administrador de archivos. El paquete está en:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>No s&apos;ha pogut obrir el gestor de fitxers. El paquet és a:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>No se ha podido preparar la versión web del paquete:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>No s&apos;ha pogut preparar la versió web del paquet:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Falta el sonido «%1»: no se ha podido convertir de MIDI.</source>
        <translation>Falta el so «%1»: no s&apos;ha pogut convertir des de MIDI.</translation>
    </message>
    <message>
        <source>En este equipo no hay ningún navegador para probar el paquete.<byte value="xd"/>
<byte value="xd"/>
La versión web está en:<byte value="xd"/>
%1</source>
        <translation>En aquest ordinador no hi ha cap navegador per provar el paquet.<byte value="xd"/>
<byte value="xd"/>
La versió web és a:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Elige dónde guardar las actividades para tabletas</source>
        <translation>Tria on vols desar les activitats per a tauletes</translation>
    </message>
    <message>
        <source>Las actividades están en la carpeta:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
En la tableta, abre «index.html» con el navegador; no hace falta conexión.</source>
        <extracomment>A note for each sound the web version lacks may follow, one a line.</extracomment>
        <translation>Les activitats són a la carpeta:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
A la tauleta, obre «index.html» amb el navegador; no cal connexió.</translation>
    </message>
    <message>
        <source>Ya hay un archivo «%1» en esa carpeta que no ha hecho Tornavela. ¿Quieres reemplazarlo?</source>
        <translation>En aquesta carpeta ja hi ha un fitxer «%1» que no ha fet el Tornavela. El vols substituir?</translation>
    </message>
    <message>
        <source>Guardar para Moodle u otra plataforma escolar</source>
        <translation>Desa per al Moodle o per a una altra plataforma escolar</translation>
    </message>
    <message>
        <source>Paquete SCORM</source>
        <translation>Paquet SCORM</translation>
    </message>
    <message>
        <source>El paquete SCORM está en:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Súbelo a Moodle o a tu plataforma como paquete SCORM: anota quién lo termina y sus aciertos a la primera.</source>
        <extracomment>A note for each sound the web version lacks may follow, one a line.</extracomment>
        <translation>El paquet SCORM és a:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Puja&apos;l al Moodle o a la teva plataforma com a paquet SCORM: el paquet anota qui l&apos;acaba i quants encerts fa al primer intent.</translation>
    </message>
    <message>
        <source>Guardar las actividades en un solo archivo</source>
        <translation>Desa les activitats en un sol fitxer</translation>
    </message>
    <message>
        <source>Página web</source>
        <translation>Pàgina web</translation>
    </message>
    <message>
        <source>Las actividades están en el archivo:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Envíalo a las familias por correo o mensajería: se abre con el navegador, sin conexión, también en el móvil.</source>
        <extracomment>A note for each sound the web version lacks may follow, one a line.</extracomment>
        <translation>Les activitats són al fitxer:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Envia&apos;l a les famílies per correu o missatgeria: s&apos;obre amb el navegador, sense connexió, també al mòbil.</translation>
    </message>
</context>
<context>
    <name>tornavela::CountWords</name>
    <message>
        <source>dos</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>tres</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>cuatro</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>seis</source>
        <translation>sis</translation>
    </message>
    <message>
        <source>ocho</source>
        <translation>vuit</translation>
    </message>
    <message>
        <source>nueve</source>
        <translation>nou</translation>
    </message>
    <message>
        <source>diez</source>
        <translation>deu</translation>
    </message>
    <message>
        <source>doce</source>
        <translation>dotze</translation>
    </message>
</context>
<context>
    <name>tornavela::CreditsBox</name>
    <message>
        <source>Software libre: GPL-3.0 o posterior</source>
        <translation>Programari lliure: GPL-3.0 o posterior</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Licencia GPL-3.0 o posterior</source>
        <translation>Llicència GPL-3.0 o posterior</translation>
    </message>
    <message>
        <source>Abre el texto de la licencia.</source>
        <translation>Obre el text de la llicència.</translation>
    </message>
    <message>
        <source>V %1</source>
        <extracomment>Short for &quot;Versión&quot; beside the logo.</extracomment>
        <translation>V %1</translation>
    </message>
    <message>
        <source>Equipo Tornavela, 2026</source>
        <translation>Equip Tornavela, 2026</translation>
    </message>
    <message>
        <source>No se ha podido abrir el texto de la licencia. Está en:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>No s&apos;ha pogut obrir el text de la llicència. És a:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Licencia</source>
        <comment>title of the message</comment>
        <translation>Llicència</translation>
    </message>
</context>
<context>
    <name>tornavela::DestinationPage</name>
    <message>
        <source>Carpeta elegida</source>
        <translation>Carpeta triada</translation>
    </message>
    <message>
        <source>La carpeta de destino.</source>
        <translation>La carpeta de destinació.</translation>
    </message>
    <message>
        <source>%1 ya existe, por ello la carpeta por defecto se llamará:<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <extracomment>%1 is the default folder, taken; %2 the numbered folder made instead.</extracomment>
        <translation>%1 ja existeix; per això, la carpeta per defecte es dirà:<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>No se puede crear la carpeta por defecto: ya existen %1 y todas sus variantes numeradas, de %2 a %3 y %4.<byte value="xd"/>
Por favor, selecciona otra carpeta o crea una nueva.</source>
        <extracomment>%1 is the default folder; %2, %3 and %4 its first, 99th and 100th numbered names.</extracomment>
        <translation>No es pot crear la carpeta per defecte: ja existeixen %1 i totes les seves variants numerades, de %2 a %3 i %4.<byte value="xd"/>
Si us plau, selecciona una altra carpeta o crea&apos;n una de nova.</translation>
    </message>
    <message>
        <source>No se ha podido crear la carpeta:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Por favor, selecciona otra carpeta o crea una nueva.</source>
        <translation>No s&apos;ha pogut crear la carpeta:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Si us plau, selecciona una altra carpeta o crea&apos;n una de nova.</translation>
    </message>
    <message>
        <source>Las actividades que vas a crear se situarán de forma automática en la siguiente carpeta:</source>
        <translation>Les activitats que crearàs es desaran automàticament a la carpeta següent:</translation>
    </message>
    <message>
        <source>Abre el selector de carpetas.</source>
        <translation>Obre el selector de carpetes.</translation>
    </message>
    <message>
        <source>Carpeta</source>
        <comment>the picture of a folder that opens the folder picker</comment>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>La carpeta contiene el paquete «%1». ¿Quieres modificarlo? Las filas que tienes preparadas se cambiarán por las suyas.</source>
        <translation>La carpeta conté el paquet «%1». El vols modificar? Les files que tens preparades se substituiran per les del paquet.</translation>
    </message>
    <message>
        <source>La carpeta contiene el paquete «%1». ¿Quieres modificarlo?</source>
        <translation>La carpeta conté el paquet «%1». El vols modificar?</translation>
    </message>
    <message>
        <source>No se puede abrir el paquete «%1»:</source>
        <extracomment>The reasons follow, one a line.</extracomment>
        <translation>No es pot obrir el paquet «%1»:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a file of the package and why it cannot be read</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No se han podido leer estos archivos del paquete; sus filas los tendrán vacíos:</source>
        <translation>No s&apos;han pogut llegir aquests fitxers del paquet; a les seves files hi quedarà un buit:</translation>
    </message>
</context>
<context>
    <name>tornavela::DraftRow</name>
    <message>
        <source>está vacía</source>
        <extracomment>What a row of pictures, sounds and names lacks, after &quot;Fila 3: &quot;.</extracomment>
        <translation>està buida</translation>
    </message>
    <message>
        <source>faltan la imagen y el sonido</source>
        <translation>hi falten la imatge i el so</translation>
    </message>
    <message>
        <source>faltan la imagen y el nombre</source>
        <translation>hi falten la imatge i el nom</translation>
    </message>
    <message>
        <source>faltan el sonido y el nombre</source>
        <translation>hi falten el so i el nom</translation>
    </message>
    <message>
        <source>falta la imagen</source>
        <translation>hi falta la imatge</translation>
    </message>
    <message>
        <source>falta el sonido</source>
        <translation>hi falta el so</translation>
    </message>
    <message>
        <source>falta el nombre</source>
        <translation>hi falta el nom</translation>
    </message>
</context>
<context>
    <name>tornavela::DraftStore</name>
    <message>
        <source>no se puede crear la carpeta del borrador %1</source>
        <extracomment>Why a picture or sound could not be kept in the draft; it follows a colon.</extracomment>
        <translation>no es pot crear la carpeta de l&apos;esborrany %1</translation>
    </message>
    <message>
        <source>no se puede leer el archivo</source>
        <extracomment>Why a picture or sound could not be kept in the draft; it follows a colon.</extracomment>
        <translation>no es pot llegir el fitxer</translation>
    </message>
    <message>
        <source>no se ha podido leer entero</source>
        <extracomment>Why a picture or sound could not be kept in the draft; it follows a colon.</extracomment>
        <translation>no s&apos;ha pogut llegir sencer</translation>
    </message>
    <message>
        <source>no se puede escribir en %1 (¿está llena la unidad?)</source>
        <extracomment>Why a picture or sound could not be kept in the draft; it follows a colon.</extracomment>
        <translation>no es pot escriure a %1 (potser la unitat és plena?)</translation>
    </message>
</context>
<context>
    <name>tornavela::FolderPicker</name>
    <message>
        <source>Carpeta elegida</source>
        <translation>Carpeta triada</translation>
    </message>
    <message>
        <source>Nueva carpeta</source>
        <translation>Carpeta nova</translation>
    </message>
    <message>
        <source>Elige la carpeta de destino</source>
        <translation>Tria la carpeta de destinació</translation>
    </message>
    <message>
        <source>El nombre no puede llevar el signo &quot;%1&quot;.</source>
        <translation>El nom no pot portar el signe «%1».</translation>
    </message>
    <message>
        <source>La carpeta en la que se crearía no existe: %1</source>
        <translation>La carpeta on es crearia no existeix: %1</translation>
    </message>
    <message>
        <source>No tienes permiso para crear carpetas en %1</source>
        <translation>No tens permís per crear carpetes a %1</translation>
    </message>
    <message>
        <source>Ya hay un elemento oculto con ese nombre.</source>
        <translation>Ja hi ha un element ocult amb aquest nom.</translation>
    </message>
    <message>
        <source>Unidad</source>
        <translation>Unitat</translation>
    </message>
    <message>
        <source>Carpetas</source>
        <translation>Carpetes</translation>
    </message>
    <message>
        <source>Archivos de la carpeta</source>
        <translation>Fitxers de la carpeta</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Para el nombre de esta nueva carpeta utiliza solamente letras, ocho como máximo.<byte value="xd"/>
No utilices acentos.</source>
        <translation>Per al nom d&apos;aquesta carpeta nova, fes servir només lletres, vuit com a màxim.<byte value="xd"/>
No posis accents.</translation>
    </message>
    <message>
        <source>La carpeta elegida ya existe. Utiliza otro nombre.</source>
        <translation>La carpeta triada ja existeix. Fes servir un altre nom.</translation>
    </message>
    <message>
        <source>No se ha podido crear la carpeta:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <extracomment>%1 is the new folder&apos;s path, %2 why it could not be made.</extracomment>
        <translation>No s&apos;ha pogut crear la carpeta:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>La carpeta elegida contiene archivos que podrían modificarse al crear el paquete de actividades.<byte value="xd"/>
Por favor, selecciona otra carpeta o crea una nueva.</source>
        <translation>La carpeta triada conté fitxers que es podrien modificar en crear el paquet d&apos;activitats.<byte value="xd"/>
Si us plau, selecciona una altra carpeta o crea&apos;n una de nova.</translation>
    </message>
</context>
<context>
    <name>tornavela::FormatHelpPage</name>
    <message>
        <source>Imágenes:</source>
        <translation>Imatges:</translation>
    </message>
    <message>
        <source>Sonidos:</source>
        <translation>Sons:</translation>
    </message>
    <message>
        <source>Valen las fotos tal como salen del móvil o de la cámara.</source>
        <translation>Serveixen les fotos tal com surten del mòbil o de la càmera.</translation>
    </message>
    <message>
        <source>JPEG, HEIC, PNG u otras, y también dibujos. El programa las convierte para el reproductor: las reduce enteras, sin cortarlas, a 148 píxeles de ancho y 84 píxeles de alto como mucho.</source>
        <translation>JPEG, HEIC, PNG o altres, i també dibuixos. El programa les converteix per al reproductor: les redueix senceres, sense retallar-les, a 148 píxels d&apos;amplada i 84 píxels d&apos;alçada com a màxim.</translation>
    </message>
    <message>
        <source>Valen las grabaciones y los vídeos del móvil.</source>
        <translation>Serveixen els enregistraments i els vídeos del mòbil.</translation>
    </message>
</context>
<context>
    <name>tornavela::InformationPage</name>
    <message>
        <source>Información</source>
        <translation>Informació</translation>
    </message>
    <message>
        <source>Qué es Zuvo 3.0</source>
        <translation>Què és el Zuvo 3.0</translation>
    </message>
    <message>
        <source>Qué es Tornavela</source>
        <translation>Què és el Tornavela</translation>
    </message>
    <message>
        <source>El programa que ejecuta las actividades.</source>
        <translation>El programa que executa les activitats.</translation>
    </message>
    <message>
        <source>Las actividades que crea este programa.</source>
        <translation>Les activitats que crea aquest programa.</translation>
    </message>
</context>
<context>
    <name>tornavela::IntroductionPage</name>
    <message>
        <source>Acerca de Tornavela</source>
        <translation>Quant al Tornavela</translation>
    </message>
    <message>
        <source>Programa que realiza actividades para Zuvo 3.0</source>
        <translation>Programa que fa activitats per al Zuvo 3.0</translation>
    </message>
    <message>
        <source>Versión %1</source>
        <translation>Versió %1</translation>
    </message>
    <message>
        <source>Este programa te permite generar un conjunto de actividades para el programa Zuvo 3.0. Estas actividades trabajan los nombres relacionando la producción oral o escrita con la imagen.</source>
        <translation>Aquest programa et permet generar un conjunt d&apos;activitats per al programa Zuvo 3.0. Aquestes activitats treballen els noms relacionant la producció oral o escrita amb la imatge.</translation>
    </message>
    <message>
        <source>Más información</source>
        <translation>Més informació</translation>
    </message>
    <message>
        <source>Advertencia:</source>
        <translation>Advertiment:</translation>
    </message>
    <message>
        <source>El programa creará un paquete de actividades para Zuvo 3.0. Si aún no tienes instalado este programa, pulsa &quot;Stop&quot; e instálalo antes de continuar.</source>
        <extracomment>&quot;Stop&quot; names the stop sign painted on the page.</extracomment>
        <translation>El programa crearà un paquet d&apos;activitats per al Zuvo 3.0. Si encara no tens instal·lat aquest programa, prem «Stop» i instal·la&apos;l abans de continuar.</translation>
    </message>
    <message>
        <source>los nombres</source>
        <extracomment>Underlined in the description &quot;Este programa te permite generar...&quot;: must be written there exactly as here.</extracomment>
        <translation>els noms</translation>
    </message>
    <message>
        <source>Qué es Zuvo 3.0 y qué es Tornavela.</source>
        <translation>Què és el Zuvo 3.0 i què és el Tornavela.</translation>
    </message>
</context>
<context>
    <name>tornavela::NamesCountPage</name>
    <message>
        <source>Número de nombres</source>
        <translation>Nombre de noms</translation>
    </message>
    <message>
        <source>Cuántos nombres se trabajan en el paquete de actividades.</source>
        <translation>Quants noms es treballen al paquet d&apos;activitats.</translation>
    </message>
    <message>
        <source>Elige el número de nombres que quieres que se trabajen en este paquete de actividades:</source>
        <translation>Tria quants noms vols treballar en aquest paquet d&apos;activitats:</translation>
    </message>
    <message>
        <source>Tienes que elegir el número de nombres que quieres que se trabajen en este paquete</source>
        <translation>Has de triar quants noms vols treballar en aquest paquet</translation>
    </message>
    <message>
        <source>Idioma de las actividades</source>
        <translation>Idioma de les activitats</translation>
    </message>
    <message>
        <source>En qué idioma leen y oyen los niños las actividades.</source>
        <translation>En quina llengua llegeixen i senten els infants les activitats.</translation>
    </message>
    <message>
        <source>Idioma de las actividades:</source>
        <translation>Idioma de les activitats:</translation>
    </message>
</context>
<context>
    <name>tornavela::Page</name>
    <message>
        <source>Conoce                     nombres</source>
        <extracomment>Title of the pages after the names count is chosen. The run of blanks is the gap the chosen count (&quot;cuatro&quot;, &quot;doce&quot;...) is laid over, so the title reads &quot;Conoce doce nombres&quot;. Keep one word before the run and one after it, with no other blanks, and about as many blanks: the word is as wide as the run.</extracomment>
        <translation>Coneix                     noms</translation>
    </message>
    <message>
        <source>Tornavela: pulsa para empezar</source>
        <translation>Tornavela: prem per començar</translation>
    </message>
    <message>
        <source>Acerca de Tornavela</source>
        <translation>Quant al Tornavela</translation>
    </message>
    <message>
        <source>Carpeta de destino</source>
        <translation>Carpeta de destinació</translation>
    </message>
    <message>
        <source>Número de nombres</source>
        <translation>Nombre de noms</translation>
    </message>
    <message>
        <source>Lo que necesitas</source>
        <translation>Què necessites</translation>
    </message>
    <message>
        <source>Formatos de imagen y sonido</source>
        <translation>Formats d&apos;imatge i so</translation>
    </message>
    <message>
        <source>Imágenes, sonidos y nombres</source>
        <translation>Imatges, sons i noms</translation>
    </message>
    <message>
        <source>Cómo se llenan las filas</source>
        <translation>Com s&apos;omplen les files</translation>
    </message>
    <message>
        <source>Crear el paquete</source>
        <translation>Creació del paquet</translation>
    </message>
    <message>
        <source>Paquete creado</source>
        <translation>Paquet creat</translation>
    </message>
    <message>
        <source>Elige la carpeta de destino</source>
        <translation>Tria la carpeta de destinació</translation>
    </message>
    <message>
        <source>Créditos</source>
        <translation>Crèdits</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Informació</translation>
    </message>
    <message>
        <source>Qué es Zuvo 3.0</source>
        <translation>Què és el Zuvo 3.0</translation>
    </message>
    <message>
        <source>Qué es Tornavela</source>
        <translation>Què és el Tornavela</translation>
    </message>
    <message>
        <source>Recordatorio de la carpeta</source>
        <translation>Recordatori de la carpeta</translation>
    </message>
</context>
<context>
    <name>tornavela::PickedMedia</name>
    <message>
        <source>Todos los archivos</source>
        <comment>file dialog filter</comment>
        <translation>Tots els fitxers</translation>
    </message>
    <message>
        <source>Imagen</source>
        <comment>file dialog filter</comment>
        <translation>Imatge</translation>
    </message>
    <message>
        <source>Sonidos</source>
        <comment>file dialog filter</comment>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Preparando los archivos…</source>
        <translation>S&apos;estan preparant els fitxers…</translation>
    </message>
    <message>
        <source>castellano</source>
        <translation>castellà</translation>
    </message>
    <message>
        <source>catalán</source>
        <translation>català</translation>
    </message>
    <message>
        <source>gallego</source>
        <translation>gallec</translation>
    </message>
    <message>
        <source>euskera</source>
        <translation>basc</translation>
    </message>
    <message>
        <source>inglés</source>
        <translation>anglès</translation>
    </message>
    <message>
        <source>portugués</source>
        <translation>portuguès</translation>
    </message>
    <message>
        <source>dicho con la voz del ordenador</source>
        <extracomment>How a row&apos;s sound was made, after the name: &quot;ÁRBOL: dicho con la voz del ordenador.&quot;</extracomment>
        <translation>dit amb la veu de l&apos;ordinador</translation>
    </message>
    <message>
        <source>dicho con la voz del ordenador en %1, a falta de una voz en %2</source>
        <extracomment>%1 is the language of the voice that spoke, %2 the activities&apos; language, which this computer has no voice for: &quot;…en portugués, a falta de una voz en gallego&quot;.</extracomment>
        <translation>dit amb la veu de l&apos;ordinador en %1, a falta d&apos;una veu en %2</translation>
    </message>
</context>
<context>
    <name>tornavela::Pictures</name>
    <message>
        <source>Añadir una carpeta…</source>
        <translation>Afegeix una carpeta…</translation>
    </message>
    <message>
        <source>Agregar imágenes</source>
        <translation>Afegeix imatges</translation>
    </message>
    <message>
        <source>Agregar sonidos</source>
        <translation>Afegeix sons</translation>
    </message>
    <message>
        <source>Agregar textos</source>
        <translation>Afegeix textos</translation>
    </message>
    <message>
        <source>Eliminar imágenes</source>
        <translation>Elimina imatges</translation>
    </message>
    <message>
        <source>Eliminar sonidos</source>
        <translation>Elimina sons</translation>
    </message>
    <message>
        <source>Eliminar textos</source>
        <translation>Elimina textos</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Enrere</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Endavant</translation>
    </message>
    <message>
        <source>Ponerle otro nombre al paquete (recomendado)</source>
        <translation>Posa un altre nom al paquet (recomanat)</translation>
    </message>
    <message>
        <source>Seleccionar otra carpeta</source>
        <translation>Selecciona una altra carpeta</translation>
    </message>
</context>
<context>
    <name>tornavela::PressLabel</name>
    <message>
        <source>Adelante</source>
        <extracomment>The forward sign&apos;s name for screen readers.</extracomment>
        <translation>Endavant</translation>
    </message>
    <message>
        <source>Pasa a la página siguiente.</source>
        <translation>Passa a la pàgina següent.</translation>
    </message>
    <message>
        <source>Atrás</source>
        <extracomment>The back sign&apos;s name for screen readers.</extracomment>
        <translation>Enrere</translation>
    </message>
    <message>
        <source>Vuelve a la página anterior.</source>
        <translation>Torna a la pàgina anterior.</translation>
    </message>
    <message>
        <source>Salir</source>
        <extracomment>The stop sign&apos;s name for screen readers.</extracomment>
        <translation>Surt</translation>
    </message>
    <message>
        <source>La señal de Stop: deja el asistente.</source>
        <translation>El senyal «Stop»: surt de l&apos;assistent.</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <extracomment>The words over the help sign, and their name for screen readers.</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Explica cómo se usa esta página (F1).</source>
        <translation>Explica com es fa servir aquesta pàgina (F1).</translation>
    </message>
    <message>
        <source>No hay ayuda para esta página.</source>
        <translation>No hi ha ajuda per a aquesta pàgina.</translation>
    </message>
    <message>
        <source>Volver</source>
        <extracomment>The word beside the lizard that leads back from the pages about the program, and the lizard&apos;s name for screen readers.</extracomment>
        <translation>Torna</translation>
    </message>
    <message>
        <source>Vuelve a la página de información.</source>
        <translation>Torna a la pàgina d&apos;informació.</translation>
    </message>
</context>
<context>
    <name>tornavela::QtPlatform</name>
    <message>
        <source>Aceptar</source>
        <comment>button</comment>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Sí</source>
        <comment>button</comment>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <comment>button</comment>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <comment>button</comment>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Vista previa</source>
        <translation>Previsualització</translation>
    </message>
    <message>
        <source>Escuchar</source>
        <comment>button</comment>
        <extracomment>The file dialog&apos;s button that plays the sound file under the cursor.</extracomment>
        <translation>Escolta</translation>
    </message>
    <message>
        <source>Reproduce el sonido elegido.</source>
        <translation>Reprodueix el so triat.</translation>
    </message>
    <message>
        <source>No se puede escuchar: falta el módulo de sonido del programa.</source>
        <translation>No es pot escoltar: falta el mòdul de so del programa.</translation>
    </message>
    <message>
        <source>Sin vista previa</source>
        <translation>Sense previsualització</translation>
    </message>
    <message>
        <source>No se puede grabar: falta el módulo de sonido del programa.</source>
        <translation>No es pot enregistrar: falta el mòdul de so del programa.</translation>
    </message>
    <message>
        <source>Grabar un nombre</source>
        <translation>Enregistra un nom</translation>
    </message>
</context>
<context>
    <name>tornavela::QuitReminder</name>
    <message>
        <source>La carpeta creada.</source>
        <translation>La carpeta creada.</translation>
    </message>
    <message>
        <source>Te recuerdo que en el proceso de ejecución del programa Tornavela se ha creado la carpeta:</source>
        <translation>Et recordo que, mentre funcionava el Tornavela, s&apos;ha creat la carpeta:</translation>
    </message>
    <message>
        <source>Lo que has preparado queda guardado para la próxima vez.</source>
        <translation>El que has preparat queda desat per a la propera vegada.</translation>
    </message>
    <message>
        <source>Quiero borrarla</source>
        <translation>Vull esborrar-la</translation>
    </message>
    <message>
        <source>Quiero dejarla</source>
        <translation>Vull deixar-la</translation>
    </message>
    <message>
        <source>Borra la carpeta que ha creado el programa (a la papelera, si la hay) y termina.</source>
        <translation>Esborra la carpeta que ha creat el programa (a la paperera, si n&apos;hi ha) i acaba.</translation>
    </message>
    <message>
        <source>Deja la carpeta como está y termina.</source>
        <translation>Deixa la carpeta com està i acaba.</translation>
    </message>
    <message>
        <source>La carpeta elegida ya existía y Tornavela no ha cambiado nada en ella. Lo que has preparado queda guardado para la próxima vez:</source>
        <translation>La carpeta triada ja existia i el Tornavela no hi ha canviat res. El que has preparat queda desat per a la propera vegada:</translation>
    </message>
    <message>
        <source>Tu carpeta, que sigue como estaba.</source>
        <translation>La teva carpeta, que continua com estava.</translation>
    </message>
    <message>
        <source>No se ha podido borrar la carpeta. Puedes borrarla a mano; está en:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>No s&apos;ha pogut esborrar la carpeta. La pots esborrar a mà; és a:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>tornavela::RecordDialog</name>
    <message>
        <source>Pulsa «Grabar» y di el nombre.</source>
        <extracomment>&quot;Grabar&quot; is the name of the button that starts recording.</extracomment>
        <translation>Prem «Enregistra» i digues el nom.</translation>
    </message>
    <message>
        <source>Grabar</source>
        <comment>button</comment>
        <translation>Enregistra</translation>
    </message>
    <message>
        <source>Parar</source>
        <comment>button</comment>
        <translation>Atura</translation>
    </message>
    <message>
        <source>Escuchar</source>
        <comment>button</comment>
        <translation>Escolta</translation>
    </message>
    <message>
        <source>Grabar un nombre</source>
        <translation>Enregistra un nom</translation>
    </message>
    <message>
        <source>Guardar</source>
        <comment>button</comment>
        <translation>Desa</translation>
    </message>
    <message>
        <source>Descartar</source>
        <comment>button</comment>
        <translation>Descarta</translation>
    </message>
    <message>
        <source>Grabando… Pulsa «Parar» al terminar.</source>
        <extracomment>&quot;Parar&quot; is the name of the button that stops recording.</extracomment>
        <translation>S&apos;està enregistrant… Prem «Atura» quan acabis.</translation>
    </message>
    <message>
        <source>No se ha podido empezar a grabar: el micrófono no responde o lo está usando otro programa.</source>
        <translation>No s&apos;ha pogut començar a enregistrar: el micròfon no respon o l&apos;està fent servir un altre programa.</translation>
    </message>
    <message>
        <source>Grabación de %1 s. Escúchala, guárdala o descártala.</source>
        <extracomment>%1 is the length of the recording in seconds.</extracomment>
        <translation>Enregistrament de %1 s. Escolta&apos;l, desa&apos;l o descarta&apos;l.</translation>
    </message>
    <message>
        <source>No se encuentra ningún micrófono en este equipo.</source>
        <translation>No s&apos;ha trobat cap micròfon en aquest ordinador.</translation>
    </message>
    <message>
        <source>No se ha podido guardar la grabación en la carpeta temporal del sistema.</source>
        <translation>No s&apos;ha pogut desar l&apos;enregistrament a la carpeta temporal del sistema.</translation>
    </message>
</context>
<context>
    <name>tornavela::RequirementsPage</name>
    <message>
        <source>Para esta actividad necesitas:</source>
        <translation>Materials necessaris:</translation>
    </message>
    <message>
        <source>fotos o dibujos de esos objetos.</source>
        <extracomment>Follows the chosen count, shown before it: &quot;cuatro fotos o dibujos...&quot;.</extracomment>
        <translation>dibuixos o fotos d&apos;aquests objectes.</translation>
    </message>
    <message>
        <source>grabaciones de voz con los</source>
        <extracomment>Follows the chosen count, shown before it, and goes on in the next line&apos;s &quot;nombres de esos objetos.&quot;: &quot;cuatro grabaciones de voz con los / nombres...&quot;.</extracomment>
        <translation>enregistraments de veu amb els</translation>
    </message>
    <message>
        <source>nombres de esos objetos.</source>
        <extracomment>Ends the line &quot;grabaciones de voz con los&quot; above it.</extracomment>
        <translation>noms d&apos;aquests objectes.</translation>
    </message>
    <message>
        <source>Sirven las fotos y las grabaciones tal como las hace el móvil, o los ejemplos que vienen con Tornavela, en la carpeta:</source>
        <translation>Serveixen les fotos i els enregistraments tal com els fa el mòbil, o els exemples que porta el Tornavela, a la carpeta:</translation>
    </message>
    <message>
        <source>Más información</source>
        <translation>Més informació</translation>
    </message>
    <message>
        <source>Los formatos de imagen y sonido admitidos.</source>
        <translation>Els formats d&apos;imatge i so admesos.</translation>
    </message>
    <message>
        <source>La carpeta de los ejemplos.</source>
        <translation>La carpeta dels exemples.</translation>
    </message>
</context>
<context>
    <name>tornavela::ResourcesHelpPage</name>
    <message>
        <source>Cómo se llenan las filas</source>
        <translation>Com s&apos;omplen les files</translation>
    </message>
    <message>
        <source>Cada fila es un nombre: su imagen, su sonido y el nombre escrito.</source>
        <translation>Cada fila és un nom: la seva imatge, el seu so i el nom escrit.</translation>
    </message>
    <message>
        <source>Lo que agregas llena las primeras filas a las que les falta eso. Lo que eliminas deja un hueco en su fila; las demás filas no se mueven.</source>
        <translation>El que afegeixes omple les primeres files que no en tenen. El que elimines deixa un buit a la seva fila; les altres files no es mouen.</translation>
    </message>
    <message>
        <source>También puedes arrastrar fotos, grabaciones o una carpeta entera sobre las filas.</source>
        <translation>També pots arrossegar fotos, enregistraments o una carpeta sencera a les files.</translation>
    </message>
    <message>
        <source>Para corregir un nombre, haz doble clic sobre él o pulsa F2 o Intro.</source>
        <translation>Per corregir un nom, fes-hi doble clic o prem F2 o Retorn.</translation>
    </message>
    <message>
        <source>Para mover filas, arrástralas o pulsa Alt+Arriba y Alt+Abajo. Supr las quita.</source>
        <translation>Per moure files, arrossega-les o prem Alt+Amunt i Alt+Avall. Supr les treu.</translation>
    </message>
    <message>
        <source>El menú de la fila (botón derecho o tecla de menú) cambia su imagen o su sonido. «Voz» pone el nombre dicho por el ordenador; «Grabar», dicho con tu voz.</source>
        <extracomment>«Voz» and «Grabar» are the buttons a row without a sound shows (tornavela::RowTable): write them as they are translated there.</extracomment>
        <translation>El menú de la fila (botó dret o tecla de menú) en canvia la imatge o el so. «Veu» hi posa el nom dit per l&apos;ordinador; «Enregistra», dit amb la teva veu.</translation>
    </message>
    <message>
        <source>Si hay más filas que nombres, las que sobran se guardan aparte, marcadas: no se borran ni entran en el paquete.</source>
        <translation>Si hi ha més files que noms, les que sobren es desen a part, marcades: no s&apos;esborren ni entren al paquet.</translation>
    </message>
    <message>
        <source>Vuelve a las filas.</source>
        <translation>Torna a les files.</translation>
    </message>
</context>
<context>
    <name>tornavela::ResourcesPage</name>
    <message>
        <source>naranja.gif</source>
        <comment>example of a picture&apos;s file name, named as the example name</comment>
        <translation>taronja.gif</translation>
    </message>
    <message>
        <source>naranja.wav</source>
        <comment>example of a sound&apos;s file name, named as the example name</comment>
        <translation>taronja.wav</translation>
    </message>
    <message>
        <source>NARANJA</source>
        <comment>example of a name, as the teacher writes names</comment>
        <translation>TARONJA</translation>
    </message>
    <message>
        <source>Cambiar la imagen de la fila…</source>
        <translation>Canvia la imatge de la fila…</translation>
    </message>
    <message>
        <source>Cambiar el sonido de la fila…</source>
        <translation>Canvia el so de la fila…</translation>
    </message>
    <message>
        <source>Subir las filas (Alt+Arriba)</source>
        <translation>Puja les files (Alt+Amunt)</translation>
    </message>
    <message>
        <source>Bajar las filas (Alt+Abajo)</source>
        <translation>Baixa les files (Alt+Avall)</translation>
    </message>
    <message>
        <source>Quitar las filas (Supr)</source>
        <translation>Treu les files (Supr)</translation>
    </message>
    <message>
        <source>Especifica los archivos a cargar agregándolos a las listas siguientes. Ejemplo:</source>
        <translation>Indica els fitxers que vols carregar afegint-los a les llistes següents. Exemple:</translation>
    </message>
    <message>
        <source>IMÁGENES</source>
        <translation>IMATGES</translation>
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
        <translation>Imatges, sons i noms</translation>
    </message>
    <message>
        <source>Una fila por nombre. F2 corrige el nombre, Intro muestra la imagen o toca el sonido, Alt+Arriba y Alt+Abajo mueven las filas, Supr las quita; el menú de la fila cambia su imagen o su sonido. Se pueden arrastrar aquí fotos, grabaciones o una carpeta entera.</source>
        <translation>Una fila per nom. F2 corregeix el nom, Retorn mostra la imatge o reprodueix el so, Alt+Amunt i Alt+Avall mouen les files, Supr les treu; el menú de la fila en canvia la imatge o el so. Es poden arrossegar aquí fotos, enregistraments o una carpeta sencera.</translation>
    </message>
    <message>
        <source>Elige imágenes para las filas que no tienen, convertidas para el reproductor si hace falta.</source>
        <translation>Tria imatges per a les files que no en tenen, convertides per al reproductor si cal.</translation>
    </message>
    <message>
        <source>Quita la imagen de las filas seleccionadas; las filas se quedan.</source>
        <translation>Treu la imatge de les files seleccionades; les files es mantenen.</translation>
    </message>
    <message>
        <source>Elige sonidos para las filas que no tienen, convertidos para el reproductor si hace falta. Una fila sin sonido ofrece la voz del ordenador y grabar.</source>
        <translation>Tria sons per a les files que no en tenen, convertits per al reproductor si cal. En una fila sense so, pots fer servir la veu de l&apos;ordinador o enregistrar-lo.</translation>
    </message>
    <message>
        <source>Quita el sonido de las filas seleccionadas; las filas se quedan.</source>
        <translation>Treu el so de les files seleccionades; les files es mantenen.</translation>
    </message>
    <message>
        <source>Escribe un nombre para la primera fila que no tiene, tal y como se verá en las actividades.</source>
        <translation>Escriu un nom per a la primera fila que no en té, tal com es veurà a les activitats.</translation>
    </message>
    <message>
        <source>Quita el nombre de las filas seleccionadas; las filas se quedan.</source>
        <translation>Treu el nom de les files seleccionades; les files es mantenen.</translation>
    </message>
    <message>
        <source>Elige una carpeta: sus imágenes y sus sonidos se emparejan por el nombre del archivo (gato.jpg con gato.m4a) y cada pareja llena una fila con ese nombre.</source>
        <translation>Tria una carpeta: les seves imatges i els seus sons s&apos;aparellen pel nom del fitxer (gat.jpg amb gat.m4a) i cada parella omple una fila amb aquest nom.</translation>
    </message>
    <message>
        <source>Decir «%1» con la voz del ordenador</source>
        <translation>Fes que l&apos;ordinador digui «%1»</translation>
    </message>
    <message>
        <source>Decir el nombre con la voz del ordenador (en una fila con nombre)</source>
        <translation>Fes que l&apos;ordinador digui el nom (en una fila amb nom)</translation>
    </message>
    <message>
        <source>Grabar «%1» con mi voz…</source>
        <translation>Enregistra «%1» amb la meva veu…</translation>
    </message>
    <message>
        <source>Grabar el nombre con mi voz (en una fila con nombre)</source>
        <translation>Enregistra el nom amb la meva veu (en una fila amb nom)</translation>
    </message>
    <message numerus="yes">
        <source>Se han convertido para que el reproductor las muestre:
%1</source>
        <translation>
            <numerusform>S&apos;ha convertit perquè el reproductor la mostri:
%1</numerusform>
            <numerusform>S&apos;han convertit perquè el reproductor les mostri:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Se han convertido para que el reproductor los toque:
%1</source>
        <translation>
            <numerusform>S&apos;ha convertit perquè el reproductor el reprodueixi:
%1</numerusform>
            <numerusform>S&apos;han convertit perquè el reproductor els reprodueixi:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Se ha añadido 1 fila con imagen y sonido.</source>
        <translation>S&apos;ha afegit 1 fila amb imatge i so.</translation>
    </message>
    <message numerus="yes">
        <source>Se han añadido %n filas con imagen y sonido.</source>
        <translation>
            <numerusform>S&apos;ha afegit %n fila amb imatge i so.</numerusform>
            <numerusform>S&apos;han afegit %n files amb imatge i so.</numerusform>
        </translation>
    </message>
    <message>
        <source>Se ha añadido 1 fila solo con imagen.</source>
        <translation>S&apos;ha afegit 1 fila només amb imatge.</translation>
    </message>
    <message numerus="yes">
        <source>Se han añadido %n filas solo con imagen.</source>
        <translation>
            <numerusform>S&apos;ha afegit %n fila només amb imatge.</numerusform>
            <numerusform>S&apos;han afegit %n files només amb imatge.</numerusform>
        </translation>
    </message>
    <message>
        <source>Se ha añadido 1 fila solo con sonido.</source>
        <translation>S&apos;ha afegit 1 fila només amb so.</translation>
    </message>
    <message numerus="yes">
        <source>Se han añadido %n filas solo con sonido.</source>
        <translation>
            <numerusform>S&apos;ha afegit %n fila només amb so.</numerusform>
            <numerusform>S&apos;han afegit %n files només amb so.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n con imagen y sonido</source>
        <comment>rows added</comment>
        <translation>
            <numerusform>%n amb imatge i so</numerusform>
            <numerusform>%n amb imatge i so</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n solo con imagen</source>
        <comment>rows added</comment>
        <translation>
            <numerusform>%n només amb imatge</numerusform>
            <numerusform>%n només amb imatge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n solo con sonido</source>
        <comment>rows added</comment>
        <translation>
            <numerusform>%n només amb so</numerusform>
            <numerusform>%n només amb so</numerusform>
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
            <numerusform>S&apos;ha afegit %n fila: %1.</numerusform>
            <numerusform>S&apos;han afegit %n files: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cada fila se llama como sus archivos; si un nombre no está bien, corrígelo con doble clic o F2.</source>
        <translation>Cada fila té el nom dels seus fitxers; si un nom no és correcte, corregeix-lo amb doble clic o F2.</translation>
    </message>
    <message>
        <source>En la carpeta «%1» no hay imágenes ni sonidos.</source>
        <translation>A la carpeta «%1» no hi ha imatges ni sons.</translation>
    </message>
    <message>
        <source>Las carpetas que hay dentro de otra no se miran: añade cada una aparte.</source>
        <translation>Les carpetes que hi ha dins d&apos;una altra no es miren: afegeix-les una per una.</translation>
    </message>
    <message>
        <source>Se ha dejado %1, que no es una imagen ni un sonido.</source>
        <translation>S&apos;ha deixat de banda %1, que no és ni una imatge ni un so.</translation>
    </message>
    <message numerus="yes">
        <source>Se han dejado %1, que no son imágenes ni sonidos.</source>
        <translation>
            <numerusform>S&apos;ha deixat de banda %1, que no és ni una imatge ni un so.</numerusform>
            <numerusform>S&apos;han deixat de banda %1, que no són ni imatges ni sons.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Se han dejado %n archivos que no son imágenes ni sonidos.</source>
        <translation>
            <numerusform>S&apos;ha deixat de banda %n fitxer que no és ni una imatge ni un so.</numerusform>
            <numerusform>S&apos;han deixat de banda %n fitxers que no són ni imatges ni sons.</numerusform>
        </translation>
    </message>
    <message>
        <source>Elige la carpeta de las fotos y las grabaciones</source>
        <translation>Tria la carpeta de les fotos i els enregistraments</translation>
    </message>
    <message>
        <source>No se ha podido guardar «%1» en el borrador: %2</source>
        <translation>No s&apos;ha pogut desar «%1» a l&apos;esborrany: %2</translation>
    </message>
    <message>
        <source>%1 → %2: %3.</source>
        <comment>a picked file, the player&apos;s copy of it and what was done to it</comment>
        <translation>%1 → %2: %3.</translation>
    </message>
    <message>
        <source>Escribe el nombre de la persona o el objeto tal y como deseas que aparezca en las actividades</source>
        <translation>Escriu el nom de la persona o l&apos;objecte tal com vols que aparegui a les activitats</translation>
    </message>
    <message>
        <source>Nombre</source>
        <comment>title of the prompt for a new name</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>¿Quieres quitar la fila %1 con su imagen, su sonido y su nombre?</source>
        <translation>Vols treure la fila %1 amb la imatge, el so i el nom?</translation>
    </message>
    <message numerus="yes">
        <source>¿Quieres quitar las filas %1 con su imagen, su sonido y su nombre?</source>
        <translation>
            <numerusform>Vols treure la fila %1 amb la imatge, el so i el nom?</numerusform>
            <numerusform>Vols treure les files %1 amb les imatges, els sons i els noms?</numerusform>
        </translation>
    </message>
    <message>
        <source>No hay ningún programa en este equipo que toque «%1»; el reproductor de actividades sí lo tocará.</source>
        <translation>En aquest ordinador no hi ha cap programa que reprodueixi «%1»; el reproductor d&apos;activitats sí que el reproduirà.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <comment>a name and how its sound was made</comment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>No se puede grabar: la carpeta temporal del sistema no admite archivos nuevos (%1).</source>
        <translation>No es pot enregistrar: la carpeta temporal del sistema no admet fitxers nous (%1).</translation>
    </message>
    <message>
        <source>%1: grabado con tu voz.</source>
        <translation>%1: enregistrat amb la teva veu.</translation>
    </message>
    <message>
        <source>Fila %1: %2.</source>
        <comment>a row and what it lacks</comment>
        <translation>Fila %1: %2.</translation>
    </message>
    <message>
        <source>Fila %1: no hay nada todavía.</source>
        <translation>Fila %1: encara no hi ha res.</translation>
    </message>
    <message>
        <source>Filas %1 a %2: no hay nada todavía.</source>
        <translation>Files %1 a %2: encara no hi ha res.</translation>
    </message>
    <message>
        <source>¿Quieres hacer el paquete con todas las filas?</source>
        <translation>Vols fer el paquet amb totes les files?</translation>
    </message>
    <message>
        <source>¿Quieres hacer el paquete con las filas completas? Las demás quedarán aparte, sin perderse.</source>
        <translation>Vols fer el paquet amb les files completes? Les altres quedaran a part, sense perdre&apos;s.</translation>
    </message>
    <message>
        <source>¿Quieres que el paquete sea de %1 nombres, con todas las filas?</source>
        <translation>Vols que el paquet sigui de %1 noms, amb totes les files?</translation>
    </message>
    <message>
        <source>¿Quieres que el paquete sea de %1 nombres, con las filas completas? Las demás quedarán aparte, sin perderse.</source>
        <translation>Vols que el paquet sigui de %1 noms, amb les files completes? Les altres quedaran a part, sense perdre&apos;s.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>why the count is offered, then the offer</comment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Tienes %n filas completas y el paquete es de %1 nombres.</source>
        <translation>
            <numerusform>Tens %n fila completa i el paquet és de %1 noms.</numerusform>
            <numerusform>Tens %n files completes i el paquet és de %1 noms.</numerusform>
        </translation>
    </message>
    <message>
        <source>Para un paquete de %1 nombres falta algo:
%2</source>
        <translation>Per a un paquet de %1 noms falta alguna cosa:
%2</translation>
    </message>
    <message numerus="yes">
        <source>%1

Tienes %n filas completas.</source>
        <translation>
            <numerusform>%1

Tens %n fila completa.</numerusform>
            <numerusform>%1

Tens %n files completes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tornavela::RowTable</name>
    <message>
        <source>(sin imagen)</source>
        <translation>(sense imatge)</translation>
    </message>
    <message>
        <source>Fila %1: sin imagen</source>
        <translation>Fila %1: sense imatge</translation>
    </message>
    <message>
        <source>Imagen de la fila %1: %2</source>
        <translation>Imatge de la fila %1: %2</translation>
    </message>
    <message>
        <source>Fila %1: sin sonido</source>
        <translation>Fila %1: sense so</translation>
    </message>
    <message>
        <source>Doble clic o Intro para escucharlo.</source>
        <translation>Doble clic o Retorn per escoltar-lo.</translation>
    </message>
    <message>
        <source>Sonido de la fila %1: %2</source>
        <translation>So de la fila %1: %2</translation>
    </message>
    <message>
        <source>Fila %1: sin nombre</source>
        <translation>Fila %1: sense nom</translation>
    </message>
    <message>
        <source>Aparte: no entra en el paquete de este número de nombres. No se pierde.</source>
        <translation>A part: no entra al paquet amb aquest nombre de noms. No es perd.</translation>
    </message>
    <message>
        <source>Aparte: no entra en el paquete.</source>
        <translation>A part: no entra al paquet.</translation>
    </message>
    <message>
        <source>Fila %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Voz</source>
        <comment>button: the row&apos;s name said by the computer&apos;s voice</comment>
        <extracomment>The help page on the rows (tornavela::ResourcesHelpPage) names this button.</extracomment>
        <translation>Veu</translation>
    </message>
    <message>
        <source>Decir «%1» con la voz del ordenador</source>
        <translation>Fes que l&apos;ordinador digui «%1»</translation>
    </message>
    <message>
        <source>Decir el nombre de esta fila (escríbelo antes) con la voz del ordenador</source>
        <translation>Fes que l&apos;ordinador digui el nom d&apos;aquesta fila (escriu-lo abans)</translation>
    </message>
    <message>
        <source>Grabar</source>
        <comment>button: the row&apos;s name recorded with the teacher&apos;s voice</comment>
        <extracomment>The help page on the rows (tornavela::ResourcesHelpPage) names this button.</extracomment>
        <translation>Enregistra</translation>
    </message>
    <message>
        <source>Grabar «%1» con mi voz…</source>
        <translation>Enregistra «%1» amb la meva veu…</translation>
    </message>
    <message>
        <source>Grabar el nombre de esta fila (escríbelo antes) con mi voz…</source>
        <translation>Enregistra el nom d&apos;aquesta fila (escriu-lo abans) amb la meva veu…</translation>
    </message>
</context>
<context>
    <name>tornavela::SplashPage</name>
    <message>
        <source>Licencia GPL-3.0+</source>
        <translation>Llicència GPL-3.0+</translation>
    </message>
    <message>
        <source>Muestra los créditos de Tornavela.</source>
        <translation>Mostra els crèdits del Tornavela.</translation>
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
        <translation>%1 i %2</translation>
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
        <translation>El que es va desar l&apos;última vegada s&apos;havia canviat fora del Tornavela, així que no s&apos;ha fet servir: queda apartat, sense tocar, a %1.</translation>
    </message>
    <message numerus="yes">
        <source>Tienes un paquete a medio preparar: «%1», %n nombres. ¿Quieres seguir con él?</source>
        <translation>
            <numerusform>Tens un paquet a mig preparar: «%1», %n nom. Vols continuar-lo?</numerusform>
            <numerusform>Tens un paquet a mig preparar: «%1», %n noms. Vols continuar-lo?</numerusform>
        </translation>
    </message>
    <message>
        <source>Tienes un paquete a medio preparar: «%1», %2 nombres. ¿Quieres seguir con él?</source>
        <extracomment>%2 is the number of names in words, as chosen on the names-count page.</extracomment>
        <translation>Tens un paquet a mig preparar: «%1», %2 noms. Vols continuar-lo?</translation>
    </message>
    <message>
        <source>No se puede guardar lo que llevas preparado en %1. Puedes seguir, pero si el programa se cierra antes de crear el paquete, se perderá.</source>
        <translation>No es pot desar a %1 el que has preparat fins ara. Pots continuar, però si el programa es tanca abans de crear el paquet, es perdrà.</translation>
    </message>
</context>
</TS>
