@Patrol 44 keeper=teo

- bg=shore music=CAPER sound=Wind: The shore patrol takes two hours on foot. Teo had been thinking about that. | 徒步巡滩要两个钟头。泰奥一直在琢磨这件事。
teo laugh 2: Behold, the Mark Ten-and-a-Half Land Yacht! Eleven minutes, door to door! | 请看，第十点五型陆上快艇！出门到进门，十一分钟！
me: That's the wheelbarrow. And that's Odile's tablecloth. | 那是手推车。那个是奥黛尔的桌布。
teo wry: They had a dream, and I listened. In you get. You're ballast, it's a senior position. | 它们有梦想，而我听见了。上来吧。你当压舱物，这可是高级职位。
- pic=cha_4_Patrol rush: The wind took the tablecloth, and the beach began to go by like a page being torn off. | 风灌满桌布，海滩嗖地向后掠去，像被撕掉的一页纸。
teo: Boot! Teapot! Another boot! Are you getting these down? | 靴子！茶壶！又一只靴子！你记下来没有？
me: Teo, how does it stop? | 泰奥，这东西怎么停？
teo: That's the exciting thing about the next model! | 这正是下一型激动人心的地方！
- pic=off shake sound=Crash vibrate=0.4: A dune explained it to us. | 一座沙丘替我们解答了。
- music=off: When I had got the sand out of my eyes, Teo was sitting by the wreck with his back to me, already talking. | 等我揉掉眼里的沙，泰奥已经背对着我坐在残骸边，说开了。
teo evade sweat: Ha! Classic. Tell it at supper, do the face I made. It's funnier if I meant it to work, so say I meant it to work. | 哈！经典。晚饭时讲给大家听，学学我的表情。说我真以为能成会更好笑，你就说我真以为能成。
-: The wheel was still turning. He had carved the spokes himself, each with a tiny wave. Nobody was ever going to see that. | 轮子还在转。辐条是他亲手削的，每根上都刻着一朵小浪花。本来永远不会有人看见。
* teo+15: Ask about the waves on the spokes. | 问他辐条上的浪花。
  teo surprise: You saw those? They don't do anything. When it spins they sort of join up and roll. It took nine evenings. | 你看见了？它们没什么用。转起来的时候会连成一片，像在翻滚。刻了九个晚上。
  me: Spin it again. | 再转一次。
* teo+5: Tell him it was a fine four minutes. | 告诉他那四分钟棒极了。
  teo smile: Four and a half. We were still technically travelling while we were in the air. | 四分半。在空中那段，严格来说我们也在前进。
- music=HEARTH: He spun the wheel. The little waves ran together into one, and it broke, and broke, and broke. | 他拨动轮子。一朵朵小浪连成了一道，翻卷，翻卷，再翻卷。
-: We pushed the thing home, collecting the teapot and both boots. It took three hours. | 我们把那东西推回家，顺路捡了茶壶和两只靴子。花了三个钟头。
teo smile reward=9110: Slowest patrol on record. I might build the next one to go exactly this fast. | 史上最慢的一次巡滩。下一台，我说不定就照这个速度造。
