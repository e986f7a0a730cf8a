// One round stamp of even ink.
vec4 Shade() { return vColor * smoothstep(0.0, 0.2, 1.0 - length(vUv * 2.0 - 1.0)); }
