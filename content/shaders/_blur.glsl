// Nine texels in five samples, `stride` apart.
vec4 Gauss(vec2 stride) {
  vec2 near = stride * 1.385;
  vec2 far = stride * 3.231;
  return SampleMain(v_uv) * 0.227 + (SampleMain(v_uv + near) + SampleMain(v_uv - near)) * 0.3162 +
         (SampleMain(v_uv + far) + SampleMain(v_uv - far)) * 0.0703;
}

// The mean of four by four texels.
vec4 Shrunk() {
  vec4 reach = _MainTex_TexelSize.xyxy * vec4(1.0, 1.0, -1.0, -1.0);
  return 0.25 * (SampleMain(v_uv + reach.xy) + SampleMain(v_uv + reach.zy) + SampleMain(v_uv + reach.xw) +
                 SampleMain(v_uv + reach.zw));
}
