@Patrol 43 keeper=bram

- bg=shore music=HEARTH sound=Wave: In the first mile of our patrol Bram said "Weed," and later, "Mind." I felt we were getting on. | 巡滩的头一里路，布拉姆说了句“海草”，后来又说了句“当心”。我觉得我们聊得挺投机。
-: Then, high up among the dunes, a grey bolster sneezed. | 这时，沙丘高处有个灰色的长枕头打了个喷嚏。
bram surprise: Pup. Gale threw her up here. | 小海豹。叫大风掀上来的。
-: She had eyes like two spoonfuls of ink. Beyond the surf, a round head was going up and down, up and down. | 她的眼睛像两勺墨汁。浪花外头，有个圆脑袋一起一伏，一起一伏。
bram: Mother. Won't come past the rocks. Tide turns in ten minutes. | 她妈。不敢过礁石。十分钟后退潮。
me: Can you lift her? | 你抱得动吗？
bram evade: Lifting's easy. | 抱起来容易。
-: He stood there with his great hands hanging open. | 他站在那儿，两只大手空空地垂着。
bram sad: She's wet. She'll wriggle. It's all rocks. I drop things, {0}. When it counts. | 她身上滑，会乱扭，一路全是石头。我会脱手，{0}。偏偏在要紧的时候。
* bram+15: You carry. I'll call the footing. | 你来抱，我给你看路。
  bram: And if I let go? | 我要是松了手？
  me: I've seen you carry six full bowls up a spiral stair. Left foot first. | 我见过你端着六碗满满的汤爬旋转楼梯。先迈左脚。
* bram+5: Then we'll sling her in your apron. | 那就用你的围裙兜着她。
  -: The pup ate one apron string and rolled out of the side. Bram had caught her before he had time to think. | 小海豹啃掉一根围裙带，从侧边滚了出来。布拉姆还来不及想，就已经接住了她。
- pic=cha_3_Patrol music=GLIMMER: He carried her like a loaf that had not set. She wriggled. She bit his cap. She was sick down his gansey. | 他抱着她，像捧着一个还没定型的面包。她乱扭。她咬他的帽子。她吐了他一毛衣。
bram: There now. There's a girl. Nearly home. Herring for tea, I shouldn't wonder. Who's a fine fat lass? | 好啦好啦。乖丫头。快到家喽。晚饭八成有鲱鱼呢。谁是漂亮的胖姑娘呀？
-: It was more than he had said all week. He walked into the sea up to his belt and knelt. | 这比他一个星期说的话还多。他走进齐腰深的海水，跪了下去。
- sound=Wave: Two heads met beyond the surf, touched noses, and were gone. | 两个脑袋在浪花外相遇，碰了碰鼻子，不见了。
bram pic=off surprise: Let go of her. | 我松手了。
me: At the right end of the beach. | 松在了该松的地方。
bram closed: Hm. Didn't know there was that kind. | 嗯。不知道还有这一种。
bram wry reward=9110: The talking. Don't tell Posy. | 刚才那些话。别告诉波茜。
