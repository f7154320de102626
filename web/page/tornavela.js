// Plays a package's activities from the data script written beside this page (paquete.js):
// the package's own activity files, word lists and index, read here as the player reads them.
// A classic script, so that it runs from a USB stick or a shared folder opened as a file.
(function () {
  'use strict';

  var data = window.tornavelaPackage;
  var $ = function (id) { return document.getElementById(id); };

  // ---- The page's own words ---------------------------------------------------------------

  // The page speaks the language of the package's activities, as the data names it; a data
  // script written before packages had a language names none, and is Spanish. The bar's
  // words stay as short as the Spanish ones: it keeps to one line down to a phone.
  var Words = {
    es: {
      title: 'Actividades de nombres',
      home: 'Inicio',
      next: 'Siguiente',
      nextKey: 'Siguiente (tecla Av Pág)',
      again: 'Otra vez',
      listen: 'Escuchar',
      listenName: 'Escuchar el nombre',
      pictures: 'Dibujos',
      picture: function (n) { return 'Dibujo ' + n; },
      progress: function (n, total) { return n + ' de ' + total; },
      start: 'Empezar',
      resume: 'Seguir donde lo dejaste',
      restart: 'Empezar de nuevo',
      playAgain: 'Volver a empezar',
      score: function (right, total) {
        return 'Aciertos a la primera: ' + right + ' de ' + total;
      },
      praise: '¡BIEN!',
      wellDone: '¡Muy bien! Pulsa Siguiente para seguir.',
      tryAgain: 'Prueba otra vez.',
      missingSound: function (name) {
        return 'Falta el sonido «' + name + '»: no se ha podido preparar para el navegador.';
      },
      noSound: 'Este aparato no puede reproducir los sonidos: las actividades se pueden hacer ' +
        'igualmente.',
      noActivities: 'No se encuentran las actividades (falta paquete.js).'
    },
    ca: {
      title: 'Activitats de noms',
      home: 'Inici',
      next: 'Següent',
      nextKey: 'Següent (tecla Av Pàg)',
      again: 'Un altre cop',
      listen: 'Escolta',
      listenName: 'Escolta el nom',
      pictures: 'Dibuixos',
      picture: function (n) { return 'Dibuix ' + n; },
      progress: function (n, total) { return n + ' de ' + total; },
      start: 'Comença',
      resume: 'Continua on ho vas deixar',
      restart: 'Comença de nou',
      playAgain: 'Torna a començar',
      score: function (right, total) {
        return 'Encerts a la primera: ' + right + ' de ' + total;
      },
      praise: 'MOLT BÉ!',
      wellDone: 'Molt bé! Prem Següent per continuar.',
      tryAgain: 'Torna-ho a provar.',
      missingSound: function (name) {
        return 'Falta el so «' + name + '»: no s\'ha pogut preparar per al navegador.';
      },
      noSound: 'Aquest aparell no pot reproduir els sons: les activitats es poden fer igualment.',
      noActivities: 'No es troben les activitats (falta paquete.js).'
    },
    gl: {
      title: 'Actividades de nomes',
      home: 'Inicio',
      next: 'Seguinte',
      nextKey: 'Seguinte (tecla Av Páx)',
      again: 'Outra vez',
      listen: 'Escoitar',
      listenName: 'Escoitar o nome',
      pictures: 'Debuxos',
      picture: function (n) { return 'Debuxo ' + n; },
      progress: function (n, total) { return n + ' de ' + total; },
      start: 'Comezar',
      resume: 'Seguir onde o deixaches',
      restart: 'Comezar de novo',
      playAgain: 'Volver comezar',
      score: function (right, total) {
        return 'Acertos á primeira: ' + right + ' de ' + total;
      },
      praise: 'MOI BEN!',
      wellDone: 'Moi ben! Preme Seguinte para continuar.',
      tryAgain: 'Proba outra vez.',
      missingSound: function (name) {
        return 'Falta o son «' + name + '»: non se puido preparar para o navegador.';
      },
      noSound: 'Este aparello non pode reproducir os sons: as actividades pódense facer igualmente.',
      noActivities: 'Non se atopan as actividades (falta paquete.js).'
    },
    eu: {
      title: 'Izenen jarduerak',
      home: 'Hasiera',
      next: 'Hurrengoa',
      nextKey: 'Hurrengoa (Av Pág tekla)',
      again: 'Berriro',
      listen: 'Entzun',
      listenName: 'Entzun izena',
      pictures: 'Marrazkiak',
      // Ordinals go before the noun: "3. marrazkia".
      picture: function (n) { return n + '. marrazkia'; },
      progress: function (n, total) { return n + ' / ' + total; },
      start: 'Hasi',
      resume: 'Jarraitu utzi zenuen lekutik',
      restart: 'Hasi berriro',
      playAgain: 'Hasi berriro',
      score: function (right, total) {
        return 'Lehen aldian asmatuak: ' + right + ' / ' + total;
      },
      praise: 'OSO ONDO!',
      wellDone: 'Oso ondo! Sakatu Hurrengoa jarraitzeko.',
      tryAgain: 'Saiatu berriro.',
      missingSound: function (name) {
        return '«' + name + '» soinua falta da: ezin izan da nabigatzailerako prestatu.';
      },
      noSound: 'Gailu honek ezin ditu soinuak erreproduzitu: jarduerak egin daitezke, hala ere.',
      noActivities: 'Ez dira jarduerak aurkitzen (paquete.js falta da).'
    },
    en: {
      title: 'Name activities',
      home: 'Home',
      next: 'Next',
      nextKey: 'Next (Page Down key)',
      again: 'Again',
      listen: 'Listen',
      listenName: 'Listen to the name',
      pictures: 'Pictures',
      picture: function (n) { return 'Picture ' + n; },
      progress: function (n, total) { return n + ' of ' + total; },
      start: 'Start',
      resume: 'Carry on where you left off',
      restart: 'Start again',
      playAgain: 'Play again',
      score: function (right, total) {
        return 'Right first time: ' + right + ' of ' + total;
      },
      praise: 'WELL DONE!',
      wellDone: 'Well done! Press Next to go on.',
      tryAgain: 'Try again.',
      missingSound: function (name) {
        return 'The sound “' + name + '” is missing: it could not be prepared for the browser.';
      },
      noSound: 'This device cannot play the sounds: you can still do all the activities.',
      noActivities: 'The activities cannot be found (paquete.js is missing).'
    }
  };
  var language = data && Object.prototype.hasOwnProperty.call(Words, data.language)
    ? data.language : 'es';
  var words = Words[language];

  // The page's static words are Spanish in the file, for a browser that runs no script.
  function translatePage() {
    document.documentElement.lang = language;
    document.title = words.title;
    $('titulo').textContent = words.title;
    var home = $('inicio');
    home.setAttribute('aria-label', words.home);
    home.querySelector('.etiqueta').textContent = words.home;
    var next = $('siguiente');
    next.setAttribute('aria-label', words.next);
    next.title = words.nextKey;
    next.querySelector('.etiqueta').textContent = words.next;
    // The repeat button's words follow its picture.
    $('repetir').lastChild.textContent = ' ' + words.again;
  }

  // How long a praise may keep the child waiting when its sound does not end on its own.
  var PraiseWait = 2500;
  // A sound that has not started by then never will (no sound device, a stalled file).
  var SoundWait = 6000;
  // A press by finger or mouse still counts when it slid this far outside its picture.
  var PressSlack = 40;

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

  // A picture's spoken name wherever some list pairs the two, for the activities whose own
  // lists give only the written name.
  var soundOfPicture = {};
  activities.forEach(function (activity) {
    if (activity.kind !== '2' && activity.kind !== '4' && activity.kind !== '0') return;
    readEntries(activity).forEach(function (entry) {
      if (entry.picture && entry.sound) soundOfPicture[entry.picture.toLowerCase()] = entry.sound;
    });
  });

  // ---- Sounds and the live region ---------------------------------------------------------

  var voice = $('voz');
  var finishSound = null;
  var soundNoteShown = false;

  // The media map gives a raw file name of this folder (any character but "/") or a data: URI.
  function mediaUrl(name) {
    var file = data.media[(name || '').toLowerCase()];
    if (file === undefined || file === null) return file;
    return /^data:/i.test(file) ? file : encodeURIComponent(file);
  }

  function announce(text) {
    var region = $('aviso');
    // Emptied first, so that the same words said twice are read twice.
    region.textContent = '';
    window.setTimeout(function () { region.textContent = text; }, 50);
  }

  function showNote(text) {
    var note = $('nota');
    note.textContent = text;
    note.hidden = false;
  }

  function showMissing(name) {
    showNote(words.missingSound(name));
  }

  // Said once: a child without sound can still do every activity by sight.
  function soundFailed() {
    if (soundNoteShown) return;
    soundNoteShown = true;
    document.body.setAttribute('data-sin-sonido', '');
    showNote(words.noSound);
  }

  // Plays the sounds one after the other; `then` runs when they end (or fail, or take too long
  // when `patience` is given).
  function play(names, then, patience) {
    names = (names || []).filter(Boolean);
    if (finishSound) finishSound(false);
    var done = false;
    var timer = null;
    var watchdog = null;
    var finish = function (goOn) {
      if (done) return;
      done = true;
      finishSound = null;
      voice.onended = voice.onerror = voice.onplaying = null;
      window.clearTimeout(timer);
      window.clearTimeout(watchdog);
      if (goOn && then) then();
    };
    finishSound = finish;
    var next = function () {
      if (done) return;
      window.clearTimeout(watchdog);
      var name = names.shift();
      if (name === undefined) { finish(true); return; }
      var file = mediaUrl(name);
      if (file === null) showMissing(name);
      if (!file) { next(); return; }
      var settled = false;
      var over = function (failed) {
        if (settled || done) return;
        settled = true;
        if (failed) soundFailed();
        next();
      };
      voice.onended = function () { over(false); };
      voice.onerror = function () { over(true); };
      voice.onplaying = function () { window.clearTimeout(watchdog); };
      voice.src = file;
      watchdog = window.setTimeout(function () { over(true); }, SoundWait);
      var started = voice.play();
      if (started && started.catch) {
        started.catch(function (error) {
          // Refused before the first press: nothing to tell, the press will come.
          over(!error || error.name !== 'NotAllowedError');
        });
      }
    };
    if (patience) timer = window.setTimeout(function () { finish(true); }, patience);
    next();
  }

  function stopSound() {
    if (finishSound) finishSound(false);
    voice.pause();
  }

  // A short low tone, the page's own, for a wrong press where the package has no name to say.
  var tones = null;
  function wrongTone() {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    try {
      tones = tones || new Context();
      var oscillator = tones.createOscillator();
      var volume = tones.createGain();
      oscillator.frequency.value = 196;
      volume.gain.setValueAtTime(0.25, tones.currentTime);
      volume.gain.exponentialRampToValueAtTime(0.001, tones.currentTime + 0.35);
      oscillator.connect(volume);
      volume.connect(tones.destination);
      oscillator.start();
      oscillator.stop(tones.currentTime + 0.35);
    } catch (e) {
      soundFailed();
    }
  }

  // ---- Answers, score and progress kept ---------------------------------------------------

  // One field an activity: "" or "1"/"0" for a pointing activity (right at the first press or
  // not), one character a name for a matching activity ("-" while not yet matched).
  function questionsIn(activity) {
    if (activity.kind === '4') return 1;
    if (activity.kind === '0') return readEntries(activity).length;
    return 0;
  }
  var questionCounts = activities.map(questionsIn);
  var totalQuestions = questionCounts.reduce(function (sum, n) { return sum + n; }, 0);

  function freshAnswers() {
    return activities.map(function (activity, k) {
      return activity.kind === '0' ? new Array(questionCounts[k] + 1).join('-') : '';
    });
  }
  var answers = freshAnswers();
  var farthest = 0; // where the child is, for coming back
  var reachedEnd = false;

  function rightAtFirst() {
    return answers.join('').split('1').length - 1;
  }

  function record(index, slot, right) {
    var field = answers[index];
    if (activities[index].kind === '4') {
      if (field === '') answers[index] = right ? '1' : '0';
    } else if (field.charAt(slot) === '-') {
      answers[index] = field.slice(0, slot) + (right ? '1' : '0') + field.slice(slot + 1);
    }
    keepProgress(false);
  }

  function encodeProgress() {
    return 'v1:' + farthest + ':' + answers.join(',');
  }

  // Anything that does not fit this package (another version of it, a damaged value) is
  // dropped: the child starts again rather than with someone else's answers.
  function decodeProgress(text) {
    var parts = /^v1:(\d+):(.*)$/.exec(text || '');
    if (!parts) return null;
    var at = parseInt(parts[1], 10);
    var fields = parts[2].split(',');
    if (at < 1 || at >= activities.length || fields.length !== activities.length) return null;
    for (var k = 0; k < fields.length; ++k) {
      var kind = activities[k].kind;
      var fits = kind === '4' ? /^[01]?$/.test(fields[k])
        : kind === '0' ? fields[k].length === questionCounts[k] && /^[-01]*$/.test(fields[k])
          : fields[k] === '';
      if (!fits) return null;
    }
    return { at: at, answers: fields };
  }

  // The package's own key in the browser's storage: every page opened from file:// shares one
  // origin, so packages are told apart by their data.
  function packageKey() {
    var text = JSON.stringify([data.name, data.index, data.texts, data.media]);
    var a = 0x811c9dc5;
    var b = 0x9747b28c;
    for (var i = 0; i < text.length; ++i) {
      var c = text.charCodeAt(i);
      a = Math.imul(a ^ c, 0x01000193);
      b = Math.imul(b ^ c, 0x5bd1e995);
      b ^= b >>> 15;
    }
    return 'tornavela:' + (a >>> 0).toString(16) + '-' + (b >>> 0).toString(16) + '-' +
      text.length.toString(16);
  }

  // Private windows and some file:// pages refuse storage: then nothing is kept.
  var storage = {
    key: null,
    read: function () {
      try { return window.localStorage.getItem(this.key); } catch (e) { return null; }
    },
    write: function (value) {
      try {
        if (value === null) window.localStorage.removeItem(this.key);
        else window.localStorage.setItem(this.key, value);
      } catch (e) { /* nothing kept */ }
    }
  };

  // ---- The school platform (SCORM 1.2) ----------------------------------------------------

  var platform = null;
  var platformFinished = false;
  var wasCompleted = false;
  var startedAt = Date.now();

  function findPlatform() {
    var places = [];
    for (var w = window; w; w = w.parent === w ? null : w.parent) places.push(w);
    if (window.opener) places.push(window.opener);
    for (var i = 0; i < places.length; ++i) {
      try { if (places[i].API) return places[i].API; } catch (e) { /* another origin */ }
    }
    return null;
  }

  function sessionTime() {
    var hundredths = Math.floor((Date.now() - startedAt) / 10);
    var two = function (n) { return (n < 10 ? '0' : '') + n; };
    var hours = Math.min(9999, Math.floor(hundredths / 360000));
    return ('000' + hours).slice(-4) + ':' + two(Math.floor(hundredths / 6000) % 60) + ':' +
      two(Math.floor(hundredths / 100) % 60) + '.' + two(hundredths % 100);
  }

  function setValue(element, value) {
    try { platform.LMSSetValue(element, value); } catch (e) { /* the platform keeps what it can */ }
  }

  // Score, place and answers as they stand; the platform keeps them at the next commit.
  function tellPlatform() {
    if (!wasCompleted || reachedEnd) {
      setValue('cmi.core.score.raw', String(totalQuestions
        ? Math.round(100 * rightAtFirst() / totalQuestions) : 0));
    }
    if (reachedEnd) {
      setValue('cmi.core.lesson_status', 'completed');
      wasCompleted = true;
    }
    setValue('cmi.core.lesson_location', String(farthest));
    setValue('cmi.suspend_data', encodeProgress());
    setValue('cmi.core.exit', reachedEnd ? '' : 'suspend');
    setValue('cmi.core.session_time', sessionTime());
  }

  // Where the child is and what she answered: the platform's at each move, the browser's
  // storage away from a platform.
  function keepProgress(commit) {
    if (platform) {
      if (platformFinished) return;
      tellPlatform();
      if (commit) {
        try { platform.LMSCommit(''); } catch (e) { /* kept at the next commit */ }
      }
      return;
    }
    storage.write(reachedEnd || farthest === 0 ? null : encodeProgress());
  }

  function leave() {
    if (!platform || platformFinished) return;
    tellPlatform();
    platformFinished = true;
    try {
      platform.LMSCommit('');
      platform.LMSFinish('');
    } catch (e) { /* the page is going anyway */ }
  }

  // What to offer at the start: the progress a platform or this browser kept, if any.
  function startPlatformOrStorage() {
    var api = findPlatform();
    if (api) {
      var ok = false;
      try { ok = String(api.LMSInitialize('')) === 'true'; } catch (e) { ok = false; }
      if (ok) platform = api;
    }
    if (!platform) {
      storage.key = packageKey();
      return decodeProgress(storage.read());
    }
    var get = function (element) {
      try { return String(platform.LMSGetValue(element) || ''); } catch (e) { return ''; }
    };
    var status = get('cmi.core.lesson_status');
    wasCompleted = status === 'completed' || status === 'passed';
    if (!wasCompleted) setValue('cmi.core.lesson_status', 'incomplete');
    setValue('cmi.core.score.min', '0');
    setValue('cmi.core.score.max', '100');
    window.addEventListener('pagehide', leave);
    window.addEventListener('unload', leave);
    if (get('cmi.core.entry') !== 'resume') return null;
    var kept = decodeProgress(get('cmi.suspend_data'));
    var location = parseInt(get('cmi.core.lesson_location'), 10);
    if (kept && location >= 1 && location < activities.length) kept.at = location;
    return kept;
  }

  // ---- Presses by finger, mouse and keyboard ----------------------------------------------

  // A press counts where the finger or mouse went down and came up on (or near) the control,
  // even after sliding; the click that follows is then not a second press. Keyboard presses
  // arrive as clicks alone.
  function onPress(target, action) {
    var down = null;
    var pressedAt = -Infinity;
    target.addEventListener('pointerdown', function (event) {
      if (event.pointerType === 'mouse' && event.button !== 0) return;
      down = event.pointerId;
      try { target.setPointerCapture(event.pointerId); } catch (e) { /* still ours */ }
    });
    target.addEventListener('pointerup', function (event) {
      if (down !== event.pointerId) return;
      down = null;
      var box = target.getBoundingClientRect();
      if (event.clientX < box.left - PressSlack || event.clientX > box.right + PressSlack ||
          event.clientY < box.top - PressSlack || event.clientY > box.bottom + PressSlack) return;
      pressedAt = window.performance.now();
      if (!target.disabled) action(event);
    });
    target.addEventListener('pointercancel', function () { down = null; });
    target.addEventListener('click', function (event) {
      if (window.performance.now() - pressedAt < 800) return;
      action(event);
    });
  }

  function tabStops() {
    var all = document.querySelectorAll('button, [tabindex]');
    return Array.prototype.filter.call(all, function (control) {
      return control.tabIndex >= 0 && !control.disabled && control.getClientRects().length > 0;
    });
  }

  // Tab and Shift+Tab go round the page's controls and never leave it; PageDown goes on.
  document.addEventListener('keydown', function (event) {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    if (event.key === 'PageDown') {
      event.preventDefault();
      if (!$('siguiente').disabled) goOn();
      return;
    }
    if (event.key !== 'Tab') return;
    var stops = tabStops();
    if (stops.length === 0) return;
    event.preventDefault();
    var at = stops.indexOf(document.activeElement);
    var to = event.shiftKey ? (at <= 0 ? stops.length - 1 : at - 1) : (at + 1) % stops.length;
    stops[to].focus();
  });
  document.addEventListener('dragstart', function (event) { event.preventDefault(); });

  // ---- Building the activities ------------------------------------------------------------

  var current = 0;
  var zone = $('zona');
  var layout = null; // the grid on show, refitted when the space changes

  function element(tag, className, text) {
    var made = document.createElement(tag);
    if (className) made.className = className;
    if (text !== undefined) made.textContent = text;
    return made;
  }

  function picture(name, label) {
    var image = element('img');
    image.alt = label || '';
    image.draggable = false;
    var file = mediaUrl(name);
    if (file) image.src = file;
    return image;
  }

  function bigButton(id, text, action) {
    var button = element('button', 'boton-grande', text);
    button.type = 'button';
    button.id = id;
    onPress(button, action);
    return button;
  }

  // The praise after a right answer: the one the files name for the matching that follows.
  function praiseFor(index) {
    for (var i = index; i < activities.length; ++i) {
      if (activities[i].kind === '0' && activities[i].messages[1].text) {
        return activities[i].messages[1];
      }
    }
    return { text: words.praise, sounds: [] };
  }

  var repeatSounds = [];
  function setMessage(text, sounds) {
    $('mensaje').textContent = text;
    if (text) announce(text);
    repeatSounds = sounds || [];
    $('repetir').hidden = repeatSounds.length === 0;
  }

  // The cells as large as the space allows at the pictures' proportions: in the file's shape,
  // or in another where that gives clearly larger pictures (a phone held upright).
  function fitGrid() {
    if (!layout || !layout.buttons[0].isConnected) return;
    var width = zone.clientWidth;
    var height = zone.clientHeight;
    var style = window.getComputedStyle(zone);
    var gap = parseFloat(style.columnGap) || 0;
    var cell = window.getComputedStyle(layout.buttons[0]);
    var px = function (name) { return parseFloat(cell[name]) || 0; };
    var extraWidth = px('paddingLeft') + px('paddingRight') + px('borderLeftWidth') +
      px('borderRightWidth');
    var extraHeight = px('paddingTop') + px('paddingBottom') + px('borderTopWidth') +
      px('borderBottomWidth') + (layout.captioned ? layout.captions[0].offsetHeight : 0);
    var aspect = layout.aspect;
    var pictureWidth = function (columns, rows) {
      return Math.min((width - (columns - 1) * gap) / columns - extraWidth,
        ((height - (rows - 1) * gap) / rows - extraHeight) * aspect);
    };
    var count = layout.buttons.length;
    var columns = Math.min(layout.activity.columns, count);
    var rows = Math.max(layout.activity.rows, Math.ceil(count / columns));
    var best = pictureWidth(columns, rows);
    for (var c = 1; c <= count; ++c) {
      var r = Math.ceil(count / c);
      if (pictureWidth(c, r) > 1.15 * best) {
        columns = c;
        rows = r;
        best = pictureWidth(c, r);
      }
    }
    var shown = Math.max(24, Math.floor(pictureWidth(columns, rows)));
    layout.columns = columns;
    zone.style.setProperty('--columns', columns);
    zone.style.setProperty('--rows', rows);
    zone.style.gridTemplateColumns = 'repeat(' + columns + ', ' +
      Math.floor(shown + extraWidth) + 'px)';
    zone.style.gridTemplateRows = 'repeat(' + rows + ', ' +
      Math.floor(shown / aspect + extraHeight) + 'px)';
  }

  if (window.ResizeObserver) new window.ResizeObserver(fitGrid).observe(zone);
  else window.addEventListener('resize', fitGrid);

  // A grid of picture buttons in the activity's shape: one Tab stop, the arrows move within.
  function grid(activity, cells, press, captioned) {
    zone.className = 'zona rejilla' + (captioned ? ' con-nombre' : '');
    zone.setAttribute('role', 'group');
    zone.setAttribute('aria-label', words.pictures);
    var captions = [];
    var roving = 0;
    var moveTo = function (position) {
      buttons[roving].tabIndex = -1;
      roving = position;
      buttons[roving].tabIndex = 0;
      buttons[roving].focus();
    };
    var buttons = cells.map(function (cell, position) {
      var button = element('button', 'celda');
      button.type = 'button';
      button.tabIndex = position === 0 ? 0 : -1;
      button.setAttribute('aria-label', words.picture(position + 1));
      var image = picture(cell.picture);
      image.addEventListener('load', function () {
        if (!layout || image.naturalHeight === 0) return;
        layout.aspects.push(image.naturalWidth / image.naturalHeight);
        layout.aspect = layout.aspects.reduce(function (a, b) { return a + b; }, 0) /
          layout.aspects.length;
        fitGrid();
      });
      button.appendChild(image);
      var caption = element('span', 'nombre');
      captions.push(caption);
      button.appendChild(caption);
      onPress(button, function () {
        if (roving !== position) {
          buttons[roving].tabIndex = -1;
          roving = position;
          button.tabIndex = 0;
        }
        buttons.forEach(function (other) {
          if (other !== button) other.classList.remove('marca');
        });
        press(cell, button, caption);
      });
      button.addEventListener('keydown', function (event) {
        var columns = layout ? layout.columns : activity.columns;
        var to = {
          ArrowRight: position + 1, ArrowLeft: position - 1, ArrowDown: position + columns,
          ArrowUp: position - columns, Home: 0, End: buttons.length - 1
        }[event.key];
        if (to === undefined) return;
        event.preventDefault();
        if (to >= 0 && to < buttons.length) moveTo(to);
      });
      zone.appendChild(button);
      return button;
    });
    layout = { activity: activity, buttons: buttons, captions: captions, captioned: captioned,
      aspect: 148 / 84, aspects: [], columns: activity.columns };
    fitGrid();
    return buttons;
  }

  // A wrong press is seen (a shake and a mark that stays until the next press) and heard.
  function markWrong(button) {
    button.classList.remove('fallo');
    void button.offsetWidth; // restarts the animation
    button.classList.add('fallo', 'marca');
  }

  // The way on, shown plainly: the next button stands out after an exploration.
  function showWayOn() {
    $('siguiente').classList.add('sigue');
  }

  function startFresh() {
    answers = freshAnswers();
    farthest = 0;
    reachedEnd = false;
    keepProgress(false);
    show(1);
  }

  function cardPage(activity, index) {
    zone.className = 'zona portada';
    zone.appendChild(picture(activity.contents[0], ''));
    var first = index === 0;
    if (first && packageTitle) zone.appendChild(element('p', 'subtitulo', packageTitle));
    var choices = element('div', 'opciones');
    zone.appendChild(choices);
    if (!first) {
      zone.insertBefore(element('p', 'subtitulo', words.score(rightAtFirst(), totalQuestions)),
        choices);
      choices.appendChild(bigButton('otra-vez', words.playAgain, function () {
        answers = freshAnswers();
        farthest = 0;
        reachedEnd = false;
        keepProgress(false);
        show(0);
      }));
      return choices.firstChild;
    }
    if (farthest > 0 && !reachedEnd) {
      var at = farthest;
      choices.appendChild(bigButton('seguir', words.resume, function () {
        show(at);
      }));
      choices.appendChild(bigButton('de-nuevo', words.restart, startFresh));
    } else {
      choices.appendChild(bigButton('empezar', words.start, startFresh));
    }
    return choices.firstChild;
  }

  function explorePage(activity, index) {
    var entries = readEntries(activity);
    var cells = activity.cellOrder.map(function (k) { return entries[k]; }).filter(Boolean);
    var written = cells.some(function (cell) { return cell.name !== undefined; });
    var seen = 0;
    var praised = false;
    var wellDone = words.wellDone;
    var praise = praiseFor(index);
    var finished = function (said) {
      praised = true;
      showWayOn();
      $('mensaje').textContent = praise.text;
      announce(typeof said === 'string' ? said + '. ' + wellDone : wellDone);
      play(praise.sounds);
    };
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
        if (last) finished(cell.name);
        else announce(cell.name);
        return;
      }
      // Praised after the last new name is said, or after the next one when she cut it short.
      play([cell.sound], seen === cells.length && !praised ? finished : null);
    }, written)[0];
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
        markWrong(button);
        announce(words.tryAgain + ' ' + message.text);
        // The name again, or the name of what was pressed where the list gives it.
        play(cell.sound && !message.sounds.length ? [cell.sound] : message.sounds);
        return;
      }
      over = true;
      record(index, 0, firstTry);
      button.classList.add('acierto');
      var praise = praiseFor(index);
      $('mensaje').textContent = praise.text;
      announce(praise.text);
      play(praise.sounds, function () { show(index + 1); }, PraiseWait);
    }, false);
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
    var written = entries.some(function (entry) { return entry.name !== undefined; });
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
        var listen = element('button', 'boton-grande', ' ' + words.listen);
        listen.insertBefore($('repetir').querySelector('svg').cloneNode(true), listen.firstChild);
        listen.type = 'button';
        listen.setAttribute('aria-label', words.listenName);
        onPress(listen, function () { play([entry.sound]); });
        prompt.appendChild(listen);
        play([entry.sound]);
      }
    };
    var buttons = grid(activity, entries, function (cell, button, caption) {
      if (step >= order.length || button.getAttribute('aria-disabled')) return;
      if (cell !== wanted()) {
        firstTry = false;
        markWrong(button);
        announce(words.tryAgain);
        if (cell.name === undefined) {
          play([wanted().sound]);
        } else {
          // What was pressed, said where the package has its name; else the page's own tone.
          var own = soundOfPicture[(cell.picture || '').toLowerCase()];
          if (own && mediaUrl(own)) play([own]);
          else wrongTone();
        }
        return;
      }
      record(index, order[step], firstTry);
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
    }, written);
    ask();
    return buttons[0];
  }

  function goOn() {
    show(current + 1);
  }

  function show(index) {
    stopSound();
    current = Math.max(0, Math.min(index, activities.length - 1));
    var activity = activities[current];
    layout = null;
    zone.textContent = '';
    zone.removeAttribute('style');
    zone.removeAttribute('role');
    zone.removeAttribute('aria-label');
    $('siguiente').classList.remove('sigue');
    $('nota').hidden = true;
    $('pista').hidden = true;
    $('pista').textContent = '';
    $('titulo').textContent = activity.title;
    document.title = activity.title + ' · ' + data.name;
    $('progreso').textContent = words.progress(current + 1, activities.length);
    $('siguiente').disabled = current === activities.length - 1;
    document.body.setAttribute('data-actividad', activity.file);
    document.body.setAttribute('data-tipo', activity.kind);
    if (current > 0) {
      farthest = current;
      if (current === activities.length - 1) reachedEnd = true;
      keepProgress(true);
    }
    setMessage(activity.messages[0].text, activity.kind === '4' ? activity.messages[0].sounds : []);
    var first;
    if (activity.kind === '2') first = explorePage(activity, current);
    else if (activity.kind === '4') first = pointPage(activity, current);
    else if (activity.kind === '0') first = matchPage(activity, current);
    else first = cardPage(activity, current);
    if (first) first.focus();
  }

  translatePage();
  if (!data || activities.length === 0) {
    $('mensaje').textContent = words.noActivities;
    return;
  }
  var kept = startPlatformOrStorage();
  if (kept) {
    answers = kept.answers;
    farthest = kept.at;
  }
  onPress($('inicio'), function () { show(0); });
  onPress($('siguiente'), goOn);
  onPress($('repetir'), function () { play(repeatSounds); });
  show(0);
  if (platform) keepProgress(true);
}());
