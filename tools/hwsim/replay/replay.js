// The replay page: shows the run hwsim recorded (the data element) with the
// 3D library. Every pose comes from the run: the page only looks up, for a
// frame, the last stored pose of each group and the vessels' places.
'use strict';
(function () {
  const errors = [];
  window.addEventListener('error', (e) => errors.push(String(e.message)));

  const data = JSON.parse(document.getElementById('hw-data').textContent);
  const frameCount = data.times.length;
  const $ = (id) => document.getElementById(id);

  function bytes(text) {
    const s = atob(text);
    const out = new Uint8Array(s.length);
    for (let i = 0; i < s.length; ++i) out[i] = s.charCodeAt(i);
    return out.buffer;
  }
  const floats = (text) => new Float32Array(bytes(text));
  const shorts = (text) => new Uint16Array(bytes(text));

  // The entry of a [frame, ...] list (sorted by frame) in force at `frame`, or null.
  function at(list, frame) {
    let lo = 0, hi = list.length;
    while (lo < hi) {
      const mid = (lo + hi) >> 1;
      if (list[mid][0] <= frame) lo = mid + 1; else hi = mid;
    }
    return lo ? list[lo - 1] : null;
  }

  // ---- The scene. The simulator's frames are left-handed: the world node
  // mirrors z so that the library's right-handed frame shows them truly.
  const canvas = $('scene');
  const renderer = new THREE.WebGLRenderer({ canvas, antialias: true, preserveDrawingBuffer: true });
  renderer.setSize(canvas.clientWidth, canvas.clientHeight, false);
  const scene = new THREE.Scene();
  scene.background = new THREE.Color(0x0c1018);
  scene.add(new THREE.AmbientLight(0xffffff, 0.9));
  const sun = new THREE.DirectionalLight(0xffffff, 2.2);
  sun.position.set(0.5, 1, 0.8);
  scene.add(sun);
  const world = new THREE.Group();
  world.scale.set(1, 1, -1);
  scene.add(world);
  const camera = new THREE.PerspectiveCamera(40, canvas.clientWidth / canvas.clientHeight, 0.05, 1e6);

  const firstFocus = data.focus.length ? data.focus[0][1] : 0;
  const origin = data.vessels.length ? data.vessels[Math.max(firstFocus, 0)].places[0].slice(0, 3) : [0, 0, 0];

  const markKinds = ['thrusters', 'touchdown', 'docks', 'points', 'camera'];
  const markColours = { thrusters: 0xffa040, touchdown: 0x40ff80, docks: 0x40c0ff, points: 0xff60ff, camera: 0xffff60 };
  const dot = new THREE.SphereGeometry(1, 10, 8);
  const flameShape = new THREE.ConeGeometry(0.5, 1, 12, 1, true);
  flameShape.translate(0, -0.5, 0);  // the tip at the nozzle, the cone along -y
  // An arrow moved to `pos`, pointing along `dir`.
  function aim(a, pos, dir) {
    const d = new THREE.Vector3(dir[0], dir[1], dir[2]);
    a.position.set(pos[0], pos[1], pos[2]);
    a.setDirection(d.lengthSq() ? d.normalize() : d.set(0, 0, 1));
  }
  function arrow(kind, pos, dir, length) {
    const d = new THREE.Vector3(dir[0], dir[1], dir[2]);
    if (d.lengthSq() === 0) d.set(0, 0, 1);
    return new THREE.ArrowHelper(d.normalize(), new THREE.Vector3(pos[0], pos[1], pos[2]), length, markColours[kind]);
  }

  const vessels = data.vessels.map((v) => {
    const node = new THREE.Group();
    node.matrixAutoUpdate = false;
    world.add(node);
    const slots = v.meshes.map((m) => {
      const slotNode = new THREE.Group();
      slotNode.position.set(m.ofs[0], m.ofs[1], m.ofs[2]);
      node.add(slotNode);
      const shown = (m.vis & 1) !== 0;  // seen from outside
      const groups = m.groups.map((g) => {
        const rest = floats(g.pos);
        const geometry = new THREE.BufferGeometry();
        geometry.setAttribute('position', new THREE.BufferAttribute(rest.slice(), 3));
        geometry.setIndex(new THREE.BufferAttribute(shorts(g.idx), 1));
        geometry.computeVertexNormals();
        const material = new THREE.MeshLambertMaterial({
          color: new THREE.Color(g.colour[0], g.colour[1], g.colour[2]), side: THREE.DoubleSide });
        const mesh = new THREE.Mesh(geometry, material);
        mesh.matrixAutoUpdate = false;
        mesh.visible = shown && !g.hidden;
        slotNode.add(mesh);
        return { mesh, rest, source: rest, poses: [], shownPose: null };
      });
      return { node: slotNode, from: m.from, groups };
    });
    for (const [frame, slot, group, pose] of v.poses) slots[slot].groups[group].poses.push([frame, pose]);

    // Its size, for the marks and the camera.
    const box = new THREE.Box3();
    for (const s of slots) for (const g of s.groups) { g.mesh.geometry.computeBoundingBox(); box.union(g.mesh.geometry.boundingBox); }
    const radius = box.isEmpty() ? 5 : Math.max(box.getSize(new THREE.Vector3()).length() / 2, 0.5);
    const marks = {};
    for (const kind of markKinds) { marks[kind] = new THREE.Group(); node.add(marks[kind]); }
    const mat = (kind) => new THREE.MeshBasicMaterial({ color: markColours[kind], transparent: true, opacity: 0.8 });
    const flames = v.thrusters.map((t) => {
      const flame = new THREE.Mesh(flameShape, mat('thrusters'));
      flame.position.set(t.pos[0], t.pos[1], t.pos[2]);
      // The flame leaves against the thrust direction.
      flame.quaternion.setFromUnitVectors(new THREE.Vector3(0, 1, 0),
        new THREE.Vector3(t.dir[0], t.dir[1], t.dir[2]).normalize());
      marks.thrusters.add(flame);
      return flame;
    });
    for (const d of v.docks) marks.docks.add(arrow('docks', d.pos, d.dir, radius * 0.3));
    return { v, node, slots, radius, marks, flames, touchdown: null, cameraMark: null, cameraArrow: null,
      points: [], pointArrows: [] };
  });

  // Links between attachment points: one line each, drawn in the world.
  const linkMaterial = new THREE.LineBasicMaterial({ color: markColours.points });
  const touchdownDot = new THREE.MeshBasicMaterial({ color: markColours.touchdown });
  const touchdownLine = new THREE.LineBasicMaterial({ color: markColours.touchdown });
  const links = new THREE.Group();
  world.add(links);

  // Empties a group of marks, freeing the lines made for it alone (dots
  // share our shape; the materials are shared too).
  function clearMarks(group) {
    group.traverse((o) => { if (o.userData.own) o.geometry.dispose(); });
    group.clear();
  }
  function own(object) {
    object.userData.own = true;
    return object;
  }

  function placeMatrix(p) {
    return new THREE.Matrix4().set(p[3], p[4], p[5], p[0] - origin[0], p[6], p[7], p[8], p[1] - origin[1],
      p[9], p[10], p[11], p[2] - origin[2], 0, 0, 0, 1);
  }

  function poseGroup(g, frame) {
    const entry = at(g.poses, frame);
    const pose = entry ? entry[1] : null;
    if (pose === g.shownPose) return;
    g.shownPose = pose;
    const target = pose && pose.v ? (pose.values || (pose.values = floats(pose.v))) : g.rest;
    if (g.source !== target) {
      g.source = target;
      g.mesh.geometry.setAttribute('position', new THREE.BufferAttribute(target.slice(), 3));
      g.mesh.geometry.computeVertexNormals();
      g.mesh.geometry.computeBoundingSphere();
    }
    if (pose && pose.m) {
      const m = pose.m;
      g.mesh.matrix.set(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8], m[9], m[10], m[11], 0, 0, 0, 1);
    } else {
      g.mesh.matrix.identity();
    }
    g.mesh.matrixWorldNeedsUpdate = true;
  }

  function showMarks(s, frame) {
    const v = s.v;
    const levels = new Array(v.thrusters.length).fill(0);
    for (const [f, i, level] of v.levels) if (f <= frame) levels[i] = level;
    s.flames.forEach((flame, i) => {
      const length = levels[i] * s.radius * 0.5;
      flame.visible = length > 0;
      flame.scale.set(Math.max(length * 0.3, 1e-3), Math.max(length, 1e-3), Math.max(length * 0.3, 1e-3));
    });
    const td = at(v.touchdown, frame);
    if (td && td !== s.touchdown) {
      s.touchdown = td;
      clearMarks(s.marks.touchdown);
      const pts = td[1].map((p) => new THREE.Vector3(p[0], p[1], p[2]));
      for (const p of pts) {
        const m = new THREE.Mesh(dot, touchdownDot);
        m.position.copy(p);
        m.scale.setScalar(s.radius * 0.03);
        s.marks.touchdown.add(m);
      }
      s.marks.touchdown.add(own(new THREE.LineLoop(new THREE.BufferGeometry().setFromPoints(pts), touchdownLine)));
    }
    const cam = at(v.camera, frame);
    if (cam && cam !== s.cameraMark) {
      s.cameraMark = cam;
      if (!s.cameraArrow) s.marks.camera.add(s.cameraArrow = arrow('camera', [0, 0, 0], [0, 0, 1], s.radius * 0.4));
      aim(s.cameraArrow, cam[1], cam[2]);
    }
    // The points as they stand at this frame: the last change of each.
    const now = [];
    for (const change of v.points) if (change[0] <= frame) now[change[1]] = change;
    now.forEach((c, i) => {
      if (c === s.points[i]) return;
      if (!s.pointArrows[i]) s.marks.points.add(s.pointArrows[i] = arrow('points', [0, 0, 0], [0, 0, 1], s.radius * 0.25));
      aim(s.pointArrows[i], c[4], c[5]);
    });
    s.pointArrows.forEach((a, i) => { a.visible = !!now[i]; });
    s.points = now;
  }

  function pointInWorld(vessel, change) {
    const p = new THREE.Vector3(change[4][0], change[4][1], change[4][2]);
    vessel.node.updateWorldMatrix(true, false);
    return p.applyMatrix4(vessel.node.matrixWorld);
  }

  function showLinks(frame) {
    clearMarks(links);
    if (!marksShown.points) return;
    const inverse = world.matrixWorld.clone().invert();
    for (const s of vessels) {
      if (!s.node.visible) continue;
      for (const c of s.points) {
        if (!c || c[6] < 0 || c[3] !== 1) continue;  // drawn once, from the child's point
        const peer = vessels[c[6]];
        const to = peer && peer.points[c[7]];
        if (!to || !peer.node.visible) continue;
        const a = pointInWorld(s, c).applyMatrix4(inverse), b = pointInWorld(peer, to).applyMatrix4(inverse);
        links.add(own(new THREE.Line(new THREE.BufferGeometry().setFromPoints([a, b]), linkMaterial)));
      }
    }
  }

  // ---- Camera: about the focus vessel, in the world (orbit) or in its own frame (follow).
  const view = { mode: 'orbit', azimuth: 0.8, elevation: 0.35, reach: 3.2 };  // reach: radii away
  function focusAt(frame) {
    const f = at(data.focus, frame);
    const i = f ? f[1] : firstFocus;
    return vessels[i] && vessels[i].node.visible ? vessels[i] : vessels.find((s) => s.node.visible);
  }
  function placeCamera(frame) {
    const s = focusAt(frame);
    if (!s) return;
    scene.updateMatrixWorld(true);
    const centre = new THREE.Vector3().setFromMatrixPosition(s.node.matrixWorld);
    const ce = Math.cos(view.elevation);
    const offset = new THREE.Vector3(Math.sin(view.azimuth) * ce, Math.sin(view.elevation), Math.cos(view.azimuth) * ce)
      .multiplyScalar(view.reach * s.radius);
    if (view.mode === 'follow') {
      // The offset turns with the vessel: its axes as the world shows them.
      const turn = new THREE.Matrix4().extractRotation(s.node.matrixWorld);
      offset.applyMatrix4(turn);
      camera.up.set(0, 1, 0).applyMatrix4(turn);
    } else {
      camera.up.set(0, 1, 0);
    }
    camera.position.copy(centre).add(offset);
    camera.lookAt(centre);
  }

  // ---- A frame.
  const marksShown = {};
  let current = 0;
  function show(frame) {
    current = Math.max(0, Math.min(frameCount - 1, frame | 0));
    for (const s of vessels) {
      const v = s.v;
      s.node.visible = current >= v.from && current <= v.to;
      if (!s.node.visible) continue;
      s.node.matrix.copy(placeMatrix(v.places[current - v.from]));
      s.node.matrixWorldNeedsUpdate = true;
      for (const slot of s.slots) {
        slot.node.visible = current >= slot.from;
        for (const g of slot.groups) poseGroup(g, current);
      }
      showMarks(s, current);
      for (const kind of markKinds) s.marks[kind].visible = !!marksShown[kind];
    }
    scene.updateMatrixWorld(true);
    showLinks(current);
    placeCamera(current);
    renderer.render(scene, camera);
    $('scrub').value = String(current);
    $('clock').textContent = `frame ${current} of ${frameCount - 1}, t = ${data.times[current].toFixed(2)} s`;
    drawPlot();
  }

  // ---- The plot of the CSV columns the user picks, its cursor at the frame.
  const rows = data.csv ? data.csv.trim().split('\n').map(splitCsv) : [];
  const head = rows.length ? rows.shift() : [];
  function splitCsv(line) {
    const out = [''];
    let quoted = false;
    for (let i = 0; i < line.length; ++i) {
      const c = line[i];
      if (quoted) {
        if (c === '"' && line[i + 1] === '"') { out[out.length - 1] += '"'; ++i; }
        else if (c === '"') quoted = false;
        else out[out.length - 1] += c;
      } else if (c === '"') quoted = true;
      else if (c === ',') out.push('');
      else if (c !== '\r') out[out.length - 1] += c;
    }
    return out;
  }
  const columns = $('columns');
  head.forEach((name, i) => {
    if (name === 'time' || name === 'keys') return;
    const o = document.createElement('option');
    o.value = String(i);
    o.textContent = name;
    o.selected = /\.seq\d+\.pos$/.test(name) && columns.querySelectorAll('option:checked').length < 3;
    columns.appendChild(o);
  });
  const plotColours = ['#ffb347', '#6fd3ff', '#9dff7a', '#ff7ab8', '#d0a0ff', '#ffff80'];
  function drawPlot() {
    const plot = $('plot'), g = plot.getContext('2d');
    const w = plot.width, h = plot.height, pad = 16;
    g.clearRect(0, 0, w, h);
    const picked = Array.from(columns.selectedOptions).map((o) => Number(o.value));
    const tEnd = data.times[frameCount - 1] || 1, t0 = data.times[0];
    const x = (t) => pad + (w - 2 * pad) * (t - t0) / ((tEnd - t0) || 1);
    let lo = Infinity, hi = -Infinity;
    for (const c of picked) for (const r of rows) { const y = parseFloat(r[c]); if (isFinite(y)) { lo = Math.min(lo, y); hi = Math.max(hi, y); } }
    if (hi === lo) { hi += 1; lo -= 1; }
    const y = (v) => h - pad - (h - 2 * pad) * (v - lo) / (hi - lo);
    g.font = '10px sans-serif';
    // The key presses: a tick and the key's name at their frame.
    g.fillStyle = '#8890a0';
    g.strokeStyle = '#404858';
    data.keys.forEach(([frame, keys], k) => {
      const px = x(data.times[frame]);
      g.beginPath(); g.moveTo(px, pad); g.lineTo(px, h - pad); g.stroke();
      g.fillText(keys, px + 2, 9 + 9 * (k % 2));  // neighbours on two rows
    });
    picked.forEach((c, k) => {
      g.strokeStyle = plotColours[k % plotColours.length];
      g.beginPath();
      let drawing = false;
      rows.forEach((r, i) => {
        const v = parseFloat(r[c]);
        if (!isFinite(v) || i >= frameCount) { drawing = false; return; }
        if (drawing) g.lineTo(x(data.times[i]), y(v)); else g.moveTo(x(data.times[i]), y(v));
        drawing = true;
      });
      g.stroke();
      g.fillStyle = g.strokeStyle;
      g.fillText(head[c], pad + 2, h - 4 - 11 * (picked.length - 1 - k));
    });
    if (picked.length) {
      g.fillStyle = '#8890a0';
      g.fillText(String(+hi.toPrecision(4)), w - pad - 40, pad + 8);
      g.fillText(String(+lo.toPrecision(4)), w - pad - 40, h - pad - 2);
    }
    g.strokeStyle = '#ffffff';
    const cx = x(data.times[current]);
    g.beginPath(); g.moveTo(cx, 2); g.lineTo(cx, h - 2); g.stroke();
  }

  // ---- Timeline and controls.
  let playing = false, playTime = 0, lastTick = 0;
  $('scrub').max = String(frameCount - 1);
  $('title').textContent = data.title;
  document.title = 'hwsim replay: ' + data.title;
  function frameAtTime(t) {
    let f = current;
    while (f + 1 < frameCount && data.times[f + 1] <= t) ++f;
    while (f > 0 && data.times[f] > t) --f;
    return f;
  }
  function tick(now) {
    if (!playing) return;
    playTime += (now - lastTick) / 1000 * Number($('speed').value);
    lastTick = now;
    const f = frameAtTime(playTime);
    show(f);
    if (f >= frameCount - 1) setPlaying(false);
    else requestAnimationFrame(tick);
  }
  function setPlaying(on) {
    playing = on;
    $('play').textContent = on ? 'Pause' : 'Play';
    if (!on) return;
    if (current >= frameCount - 1) show(0);
    playTime = data.times[current];
    lastTick = performance.now();
    requestAnimationFrame(tick);
  }
  $('play').addEventListener('click', () => setPlaying(!playing));
  $('scrub').addEventListener('input', () => { show(Number($('scrub').value)); playTime = data.times[current]; });
  $('camera').addEventListener('change', () => { view.mode = $('camera').value; show(current); });
  columns.addEventListener('change', drawPlot);
  $('plot').addEventListener('click', (e) => {
    const r = $('plot').getBoundingClientRect(), pad = 16;
    const t = data.times[0] + (data.times[frameCount - 1] - data.times[0]) * (e.clientX - r.left - pad) / (r.width - 2 * pad);
    show(frameAtTime(t));
    playTime = data.times[current];
  });
  for (const box of document.querySelectorAll('#marks input')) {
    marksShown[box.dataset.mark] = box.checked;
    box.addEventListener('change', () => { marksShown[box.dataset.mark] = box.checked; show(current); });
  }
  let drag = null;
  canvas.addEventListener('pointerdown', (e) => { drag = [e.clientX, e.clientY]; canvas.setPointerCapture(e.pointerId); });
  canvas.addEventListener('pointerup', () => { drag = null; });
  canvas.addEventListener('pointermove', (e) => {
    if (!drag) return;
    view.azimuth -= (e.clientX - drag[0]) * 0.01;
    view.elevation = Math.max(-1.5, Math.min(1.5, view.elevation + (e.clientY - drag[1]) * 0.01));
    drag = [e.clientX, e.clientY];
    show(current);
  });
  canvas.addEventListener('wheel', (e) => {
    e.preventDefault();
    view.reach *= Math.exp(e.deltaY * 0.001);
    show(current);
  }, { passive: false });

  // ---- What a test reads: the vertices the page shows for a group at a
  // frame (in its mesh's frame), and where the group lies on the canvas.
  function groupVertices(vessel, slot, group) {
    const g = vessels[vessel].slots[slot].groups[group];
    const p = g.mesh.geometry.attributes.position, out = [];
    const v = new THREE.Vector3();
    for (let i = 0; i < p.count; ++i) {
      v.fromBufferAttribute(p, i).applyMatrix4(g.mesh.matrix);
      out.push(v.x, v.y, v.z);
    }
    return out;
  }
  function groupOnCanvas(vessel, slot, group) {
    const mesh = vessels[vessel].slots[slot].groups[group].mesh;
    const p = mesh.geometry.attributes.position, v = new THREE.Vector3();
    const box = [Infinity, Infinity, -Infinity, -Infinity];
    for (let i = 0; i < p.count; ++i) {
      v.fromBufferAttribute(p, i).applyMatrix4(mesh.matrixWorld).project(camera);
      const x = (v.x + 1) / 2 * canvas.clientWidth, y = (1 - v.y) / 2 * canvas.clientHeight;
      box[0] = Math.min(box[0], x); box[1] = Math.min(box[1], y);
      box[2] = Math.max(box[2], x); box[3] = Math.max(box[3], y);
    }
    return box;
  }
  window.hwReplay = { frameCount, show, groupVertices, groupOnCanvas, errors };

  // "#frame=N" opens at frame N; "probe=V,S,G;..." also writes those groups'
  // vertices and places on the canvas into the page for a test to read.
  const hash = new URLSearchParams(location.hash.slice(1));
  // "marks=thrusters,docks" shows those marks, "camera=follow" the chase view.
  if (hash.has('marks')) {
    const wanted = hash.get('marks').split(',');
    for (const box of document.querySelectorAll('#marks input'))
      box.checked = marksShown[box.dataset.mark] = wanted.includes(box.dataset.mark);
  }
  if (hash.get('camera') === 'follow') $('camera').value = view.mode = 'follow';
  show(hash.has('frame') ? Number(hash.get('frame')) : 0);
  if (hash.has('probe')) {
    const groups = hash.get('probe').split(';').map((item) => {
      const [v, s, g] = item.split(',').map(Number);
      return { vertices: groupVertices(v, s, g), box: groupOnCanvas(v, s, g) };
    });
    const out = document.createElement('pre');
    out.id = 'probe';
    const r = canvas.getBoundingClientRect();
    out.textContent = JSON.stringify({ frame: current, groups, canvas: [r.left, r.top, r.width, r.height],
      errors, ready: performance.now() });
    document.body.appendChild(out);
  }
})();
