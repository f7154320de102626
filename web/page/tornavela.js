// Plays a package's activities from the data script written beside this page (paquete.js):
// the package's own activity files, word lists and index, read here as the player reads them.
// A classic script, so that it runs from a USB stick or a shared folder opened as a file.
(function () {
  'use strict';

  var data = window.tornavelaPackage;
  var $ = function (id) { return document.getElementById(id); };

  // How long a praise may keep the child waiting when its sound does not end on its own.
  var PraiseWait = 2500;

  // ---- Reading the package's files --------------------------------------------------------

  function textLines(name) {
    var text = data.texts[name.toLowerCase()];
    if (text === undefined) return [];
    var lines = text.split('\r\n');
    if (lines[lines.length - 1] === '') lines.pop();
    return lines;
  }

  // The file names a line carries in braces: "{sol.gif}{sol.wav}".
  function bracedNames(line) {
    var names = [];
    line.replace(/\{([^}]*)\}/g, function (all, name) { names.push(name); return all; });
    return names;
  }

  // A message line: its words, and the sounds it names in braces ("¡BIEN!{Bien3.wav}").
  function readMessage(line) {
    var brace = line.indexOf('{');
    return {
      text: brace < 0 ? line : line.slice(0, brace),
      sounds: brace < 0 ? [] : bracedNames(line.slice(brace))
    };
  }

  function readActivity(file) {
    var lines = textLines(file);
    var at = function (number) { return lines[number - 1] || ''; };
    var tail = lines.slice(27);
    var activity = {
      file: file,
      title: at(2),
      messages: [readMessage(at(12)), readMessage(at(13))],
      kind: at(23),
      columns: parseInt(at(24), 10) || 1,
      rows: parseInt(at(25), 10) || 1,
      contents: [at(26), at(27)]
    };
    if (activity.kind === '2') {
      activity.cellOrder = tail.slice(6).map(function (n) { return parseInt(n, 10); });
    } else if (activity.kind === '4') {
      activity.target = tail.slice(7).indexOf('1');
    }
    return activity;
  }

  // One entry a name: the picture and, in lists that give them, its sound or written name.
  function readEntries(activity) {
    var pictures = textLines(activity.contents[0]).map(bracedNames);
    var second = activity.contents[1] ? textLines(activity.contents[1]) : [];
    var written = activity.contents[1].toLowerCase() === 'nombrtxt.txt';
    return pictures.map(function (names, k) {
      var line = second[k] || '';
      return {
        picture: names[0],
        sound: names[1] || (second.length && !written ? bracedNames(line)[0] : undefined),
        name: written ? line : undefined
      };
    });
  }

  var indexLines = data ? data.index.split('\r\n') : [];
  var activities = indexLines.slice(13).filter(Boolean).map(readActivity);
  var packageTitle = indexLines[1] || '';

  // ---- Sounds and the live region ---------------------------------------------------------

  var voice = $('voz');
  var finishSound = null;

  function mediaFile(name) {
    var file = data.media[(name || '').toLowerCase()];
    return file === undefined ? undefined : file;
  }

  function announce(text) {
    var region = $('aviso');
    // Emptied first, so that the same words said twice are read twice.
    region.textContent = '';
    window.setTimeout(function () { region.textContent = text; }, 50);
  }

  function showMissing(name) {
    var note = $('nota');
    note.textContent = 'Falta el sonido «' + name + '»: no se ha podido preparar para el ' +
      'navegador.';
    note.hidden = false;
  }

  // Plays the sounds one after the other; `then` runs when they end (or fail, or take too long
  // when `patience` is given).
  function play(names, then, patience) {
    names = (names || []).filter(Boolean);
    if (finishSound) finishSound(false);
    var done = false;
    var timer = null;
    var finish = function (goOn) {
      if (done) return;
      done = true;
      finishSound = null;
      voice.onended = voice.onerror = null;
      if (timer) window.clearTimeout(timer);
      if (goOn && then) then();
    };
    finishSound = finish;
    var next = function () {
      if (done) return;
      var name = names.shift();
      if (name === undefined) { finish(true); return; }
      var file = mediaFile(name);
      if (file === null) showMissing(name);
      if (!file) { next(); return; }
      voice.onended = next;
      voice.onerror = next;
      voice.src = file;
      var started = voice.play();
      if (started && started.catch) started.catch(function () { next(); });
    };
    if (patience) timer = window.setTimeout(function () { finish(true); }, patience);
    next();
  }

  function stopSound() {
    if (finishSound) finishSound(false);
    voice.pause();
  }

  // ---- Score for a school platform (SCORM 1.2) --------------------------------------------

  var score = { questions: 0, firstTry: 0 };

  function findPlatform() {
    var places = [];
    for (var w = window; w; w = w.parent === w ? null : w.parent) places.push(w);
    if (window.opener) places.push(window.opener);
    for (var i = 0; i < places.length; ++i) {
      try { if (places[i].API) return places[i].API; } catch (e) { /* another origin */ }
    }
    return null;
  }
  var platform = findPlatform();
  if (platform) {
    platform.LMSInitialize('');
    if (platform.LMSGetValue('cmi.core.lesson_status') !== 'completed') {
      platform.LMSSetValue('cmi.core.lesson_status', 'incomplete');
    }
    window.addEventListener('pagehide', function () { platform.LMSFinish(''); });
  }

  function answered(firstTry) {
    score.questions += 1;
    if (firstTry) score.firstTry += 1;
  }

  function reportCompletion() {
    if (!platform || score.questions === 0) return;
    platform.LMSSetValue('cmi.core.score.min', '0');
    platform.LMSSetValue('cmi.core.score.max', '100');
    platform.LMSSetValue('cmi.core.score.raw',
      String(Math.round(100 * score.firstTry / score.questions)));
    platform.LMSSetValue('cmi.core.lesson_status', 'completed');
    platform.LMSCommit('');
  }

  // ---- Building the activities ------------------------------------------------------------

  var current = 0;
  var zone = $('zona');

  function element(tag, className, text) {
    var made = document.createElement(tag);
    if (className) made.className = className;
    if (text !== undefined) made.textContent = text;
    return made;
  }

  function picture(name, label) {
    var image = element('img');
    image.alt = label || '';
    var file = mediaFile(name);
    if (file) image.src = file;
    return image;
  }

  // The praise after a right answer: the one the files name for the matching that follows.
  function praiseFor(index) {
    for (var i = index; i < activities.length; ++i) {
      if (activities[i].kind === '0' && activities[i].messages[1].text) {
        return activities[i].messages[1];
      }
    }
    return { text: '¡BIEN!', sounds: [] };
  }

  function setMessage(text, sounds) {
    $('mensaje').textContent = text;
    if (text) announce(text);
    var repeat = $('repetir');
    repeat.hidden = !sounds || sounds.length === 0;
    repeat.onclick = function () { play(sounds); };
  }

  // A grid of picture buttons in the activity's shape; arrows move between them.
  function grid(activity, cells, press) {
    zone.style.setProperty('--columns', activity.columns);
    zone.style.setProperty('--rows', activity.rows);
    zone.className = 'zona rejilla';
    var buttons = cells.map(function (cell, position) {
      var button = element('button', 'celda');
      button.type = 'button';
      button.setAttribute('aria-label', 'Dibujo ' + (position + 1));
      button.appendChild(picture(cell.picture));
      var caption = element('span', 'nombre');
      button.appendChild(caption);
      button.addEventListener('click', function () { press(cell, button, caption); });
      button.addEventListener('keydown', function (event) {
        var step = { ArrowRight: 1, ArrowLeft: -1, ArrowDown: activity.columns,
          ArrowUp: -activity.columns }[event.key];
        if (!step) return;
        event.preventDefault();
        var to = buttons[position + step];
        if (to) to.focus();
      });
      zone.appendChild(button);
      return button;
    });
    return buttons;
  }

  function shake(button) {
    button.classList.remove('fallo');
    void button.offsetWidth; // restarts the animation
    button.classList.add('fallo');
  }

  function cardPage(activity, index) {
    zone.className = 'zona portada';
    zone.appendChild(picture(activity.contents[0], ''));
    var first = index === 0;
    if (first && packageTitle) zone.appendChild(element('p', 'subtitulo', packageTitle));
    if (!first && score.questions > 0) {
      zone.appendChild(element('p', 'subtitulo', 'Aciertos a la primera: ' + score.firstTry +
        ' de ' + score.questions + '.'));
    }
    var button = element('button', 'boton-grande', first ? 'Empezar' : 'Volver a empezar');
    button.type = 'button';
    button.id = first ? 'empezar' : 'otra-vez';
    button.addEventListener('click', function () { show(first ? 1 : 0); });
    zone.appendChild(button);
    if (!first) reportCompletion();
    return button;
  }

  function explorePage(activity) {
    var entries = readEntries(activity);
    var cells = activity.cellOrder.map(function (k) { return entries[k]; }).filter(Boolean);
    var seen = 0;
    var wellDone = '¡Muy bien! Pulsa Siguiente para seguir.';
    return grid(activity, cells, function (cell, button, caption) {
      var last = false;
      if (!button.classList.contains('visto')) {
        button.classList.add('visto');
        seen += 1;
        last = seen === cells.length;
      }
      if (cell.name !== undefined) {
        caption.textContent = cell.name;
        button.setAttribute('aria-label', cell.name);
        announce(last ? cell.name + '. ' + wellDone : cell.name);
        return;
      }
      play([cell.sound], function () {
        if (last) announce(wellDone);
      });
    })[0];
  }

  function pointPage(activity, index) {
    var entries = readEntries(activity);
    var message = activity.messages[0];
    var firstTry = true;
    var over = false;
    var buttons = grid(activity, entries, function (cell, button) {
      if (over) return;
      if (entries.indexOf(cell) !== activity.target) {
        firstTry = false;
        shake(button);
        announce('Prueba otra vez. ' + message.text);
        // The name again, or the name of what was pressed where the list gives it.
        play(cell.sound && !message.sounds.length ? [cell.sound] : message.sounds);
        return;
      }
      over = true;
      answered(firstTry);
      button.classList.add('acierto');
      var praise = praiseFor(index);
      $('mensaje').textContent = praise.text;
      announce(praise.text);
      play(praise.sounds, function () { show(index + 1); }, PraiseWait);
    });
    play(message.sounds);
    return buttons[0];
  }

  function matchPage(activity, index) {
    var entries = readEntries(activity);
    var order = entries.map(function (entry, k) { return k; });
    for (var i = order.length - 1; i > 0; --i) {
      var j = Math.floor(Math.random() * (i + 1));
      var swap = order[i]; order[i] = order[j]; order[j] = swap;
    }
    var prompt = $('pista');
    prompt.hidden = false;
    var step = 0;
    var firstTry = true;
    var wanted = function () { return entries[order[step]]; };
    var ask = function () {
      prompt.textContent = '';
      var entry = wanted();
      if (entry.name !== undefined) {
        prompt.appendChild(element('span', 'palabra', entry.name));
        announce(activity.messages[0].text + ': ' + entry.name);
      } else {
        var listen = element('button', 'boton-grande', ' Escuchar');
        listen.insertBefore($('repetir').querySelector('svg').cloneNode(true), listen.firstChild);
        listen.type = 'button';
        listen.setAttribute('aria-label', 'Escuchar el nombre');
        listen.addEventListener('click', function () { play([entry.sound]); });
        prompt.appendChild(listen);
        play([entry.sound]);
      }
    };
    var buttons = grid(activity, entries, function (cell, button, caption) {
      if (step >= order.length || button.getAttribute('aria-disabled')) return;
      if (cell !== wanted()) {
        firstTry = false;
        shake(button);
        announce('Prueba otra vez.');
        if (cell.name === undefined) play([wanted().sound]);
        return;
      }
      answered(firstTry);
      firstTry = true;
      button.classList.add('acierto');
      button.setAttribute('aria-disabled', 'true');
      if (cell.name !== undefined) caption.textContent = cell.name;
      step += 1;
      if (step < order.length) { ask(); return; }
      prompt.hidden = true;
      var praise = activity.messages[1];
      $('mensaje').textContent = praise.text;
      announce(praise.text);
      play(praise.sounds, function () { show(index + 1); }, PraiseWait);
    });
    ask();
    return buttons[0];
  }

  function show(index) {
    stopSound();
    current = Math.max(0, Math.min(index, activities.length - 1));
    if (current === 0) score = { questions: 0, firstTry: 0 };
    var activity = activities[current];
    zone.textContent = '';
    zone.removeAttribute('style');
    $('nota').hidden = true;
    $('pista').hidden = true;
    $('pista').textContent = '';
    $('titulo').textContent = activity.title;
    document.title = activity.title + ' · ' + data.name;
    $('progreso').textContent = (current + 1) + ' de ' + activities.length;
    $('siguiente').disabled = current === activities.length - 1;
    document.body.setAttribute('data-actividad', activity.file);
    document.body.setAttribute('data-tipo', activity.kind);
    setMessage(activity.messages[0].text, activity.kind === '4' ? activity.messages[0].sounds : []);
    var first;
    if (activity.kind === '2') first = explorePage(activity);
    else if (activity.kind === '4') first = pointPage(activity, current);
    else if (activity.kind === '0') first = matchPage(activity, current);
    else first = cardPage(activity, current);
    if (first) first.focus();
  }

  if (!data || activities.length === 0) {
    $('mensaje').textContent = 'No se encuentran las actividades (falta paquete.js).';
    return;
  }
  $('inicio').addEventListener('click', function () { show(0); });
  $('siguiente').addEventListener('click', function () { show(current + 1); });
  show(0);
}());
