// A picture as a file: PNG from its canvas (with its title above), SVG
// drawn again from the chart's own scales (frame, ticks, series, legend).
"use strict";

// Offers `blob` as a download named after the picture.
function saveFile(picture, blob, ext) {
  const a = document.createElement("a");
  const url = URL.createObjectURL(blob);
  a.href = url;
  a.download = `${picture.key}.${ext}`;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// The picture as PNG: its canvas under its title.
function savePng(picture) {
  const src = picture.u.ctx.canvas;
  const titleHeight = 28 * (window.devicePixelRatio || 1);
  const c = document.createElement("canvas");
  c.width = src.width;
  c.height = src.height + titleHeight;
  const ctx = c.getContext("2d");
  ctx.fillStyle = "#ffffff";
  ctx.fillRect(0, 0, c.width, c.height);
  ctx.fillStyle = "#1b1f24";
  ctx.font = `${16 * (window.devicePixelRatio || 1)}px sans-serif`;
  ctx.fillText(picture.plan.title, 8, titleHeight * 0.7);
  ctx.drawImage(src, 0, titleHeight);
  c.toBlob((blob) => saveFile(picture, blob, "png"), "image/png");
}

// The picture as SVG: its frame, ticks, series and legend, from the
// chart's own scales.
function saveSvg(picture) {
  const u = picture.u;
  const dpr = window.devicePixelRatio || 1;
  const left = u.bbox.left / dpr;
  const top = u.bbox.top / dpr + 30;
  const w = u.bbox.width / dpr;
  const h = u.bbox.height / dpr;
  const esc = (t) => String(t).replace(/&/g, "&amp;").replace(/</g, "&lt;");
  const shown = u.series.map((s, i) => i).filter((i) => i > 0 && u.series[i].show);
  const out = [`<svg xmlns="http://www.w3.org/2000/svg" width="${u.width}" height="${u.height + 30 + 20 * shown.length}" font-family="sans-serif" font-size="12">`,
    `<rect width="100%" height="100%" fill="#fff"/>`,
    `<text x="8" y="20" font-size="16">${esc(picture.plan.title)}</text>`,
    `<rect x="${left}" y="${top}" width="${w}" height="${h}" fill="none" stroke="#999"/>`];
  u.axes.forEach((a, ai) => {
    const splits = a._splits || [];
    const values = a._values || [];
    splits.forEach((v, k) => {
      const p = u.valToPos(v, ai === 0 ? "x" : "y");
      out.push(ai === 0
        ? `<text x="${left + p}" y="${top + h + 16}" text-anchor="middle">${esc(values[k])}</text>`
        : `<text x="${left - 4}" y="${top + p + 4}" text-anchor="end">${esc(values[k])}</text>`);
    });
  });
  out.push(`<g transform="translate(${left} ${top})">`, `<clipPath id="frame"><rect width="${w}" height="${h}"/></clipPath>`, `<g clip-path="url(#frame)">`);
  for (const i of shown) {
    const s = u.series[i];
    const pts = [];
    let path = "";
    u.data[0].forEach((xv, k) => {
      const yv = u.data[i][k];
      if (yv === null || yv === undefined) {
        if (pts.length) path += `M${pts.join("L")}`;
        pts.length = 0;
        return;
      }
      pts.push(`${u.valToPos(xv, "x").toFixed(1)},${u.valToPos(yv, "y").toFixed(1)}`);
    });
    if (pts.length) path += `M${pts.join("L")}`;
    if (s.width > 0) {
      const dash = Array.isArray(s.dash) && s.dash.length ? ` stroke-dasharray="${s.dash.join(" ")}"` : "";
      out.push(`<path d="${path}" fill="none" stroke="${s.stroke()}" stroke-width="${s.width}"${dash}/>`);
    } else {
      for (const seg of path.split(/[ML]/).filter((q) => q)) {
        const [cx, cy] = seg.split(",");
        out.push(`<circle cx="${cx}" cy="${cy}" r="4" stroke="${s.points.stroke()}" stroke-width="2" fill="${s.points.fill()}"/>`);
      }
    }
  }
  out.push("</g></g>");
  shown.forEach((i, k) => {
    const y = u.height + 30 + 20 * k + 10;
    out.push(`<g transform="translate(8 ${y - 7})">${picture.swatch(i).replace(/^<svg[^>]*>|<\/svg>$/g, "")}</g>`, `<text x="42" y="${y + 4}">${esc(u.series[i].label)}</text>`);
  });
  out.push("</svg>");
  saveFile(picture, new Blob([out.join("\n")], { type: "image/svg+xml" }), "svg");
}
