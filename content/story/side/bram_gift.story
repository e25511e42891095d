@Gift 83 keeper=bram

- bg=kitchen music=HEARTH: The jar was the size of a thumb. In Bram's hand it looked like something he'd been asked to mind for a mouse. | 那罐子只有拇指大。放在布拉姆手里，像是哪只老鼠托他保管的。
bram surprise: Saffron. | 藏红花。
bram: Three threads to a flower. Picked by hand. At dawn. | 一朵花三根丝。手摘的。天亮时摘。
-: He put it on the highest shelf, behind the salt, and stood back. | 他把它放到最高的架子上，盐罐后面，然后退开一步。
bram closed: For best. | 留着，等大日子。
-: There were other things behind the salt. A tin of peaches. A vanilla pod. A bottle, grey with dust. | 盐罐后面还有别的。一听桃子。一根香草荚。一只落满灰的瓶子。
me: When was the last time it was best? | 上一个大日子是什么时候？
bram evade: Not been one yet. | 还没有过。
*: It's Tuesday, and we're all here. | 今天星期二，而且大家都在。
  bram: That's not best. That's just... | 那不算大日子。那只是……
  -: He counted the six chairs. He seemed to get a different answer than usual. | 他数了数那六把椅子，好像数出了和平时不一样的结果。
*: It loses its colour if you keep it. | 放久了，它会褪色的。
  bram sad: Does it? | 会吗？
  -: He looked at the vanilla pod, which had become a sort of bootlace. | 他看了看那根香草荚，它已经变得像根鞋带了。
- music=GLIMMER: He took the jar down again. He warmed a cup of milk and let fall six threads, counting under his breath. | 他又把罐子拿了下来。温一杯牛奶，低声数着，放进去六根花丝。
-: The gold crept out of them like morning. It was the only thing in the house that shone without having been lost. | 金色从花丝里慢慢洇开，像天亮。整座阁里，只有它不曾被弄丢，也在发光。
posy surprise: Yellow buns! Bram, who's died? Who's getting married? | 黄面包！布拉姆，谁没了？还是谁要结婚？
bram 2: Nobody. Tuesday. | 没谁。星期二。
bram smile reward=9110: {0}. Fetch the peaches. | {0}。把桃子也拿下来。
