@Prologue 1

- bg=causeway music=UNDERTOW sound=Wave: The advertisement had been very short. | 那则招聘启事很短。
-: [i]Cataloguer wanted, November to March. Must have neat handwriting and own gloves. Must not mind the sea.[/i] | [i]招编目员一名，十一月至三月。须字迹工整，自备手套，不介意海。[/i]
-: It was my twelfth job in six years. What I liked best about it was that it already had an end. | 这是我六年里的第十二份工作。我最中意的一点，是它连哪天结束都写好了。
voice: Hoy! You with the suitcase! Are you going to the Vault, or just drowning? | 喂！拎箱子的那位！你是要去微光阁，还是专程来喝海水的？
tam enter music=CAPER: Tam. I'm the post. You've got twenty minutes of road left, and it's a twenty-five minute road. | 我叫塔姆，送信的。这条路还剩二十分钟就淹了，而走完它要二十五分钟。
me: Is that the lighthouse? It looks as if it's leaning. | 那就是灯塔？看着好像有点歪。
tam: It's thinking. It's got a lot on its mind. Everything the sea ever took, for a start. | 它在想事情呢，心事重。别的不说，大海拿走的东西可全在里头。
tam: Rings, hats, false teeth. Lose it off any coast you like, and sooner or later it washes up on the Holm. | 戒指、帽子、假牙。不管你在哪片海边弄丢的，迟早都会漂到霍姆岛上来。
tam ?: What did you lose, then? People who come here have generally lost something. | 那你丢了什么？来这儿的人，多半都丢过点什么。
* all+5: Nothing. I travel light. | 没丢过。我向来轻装上路。
  tam: Never lost a thing? That's the saddest thing I've heard all week, and I read the postcards. | 一样都没丢过？这是我这礼拜听过最惨的事了，要知道明信片我可是张张都看的。
* all+5: Five minutes, apparently. | 看样子，丢了五分钟。
  tam notes: Ha! They'll like you. Well, three of them will, and the other two take a while. | 哈！他们会喜欢你的。嗯，有三个会，另外两个得慢慢来。
tam exit: This is as far as I go. Keep between the posts, and if the water says anything, be polite! | 我就送到这儿。贴着路桩走，要是海水跟你搭话，客气点儿！
- music=UNDERTOW sound=Wind: I walked. On both sides the sands turned to pewter, and then began, quietly, to move. | 我往前走。两边的沙滩渐渐变成锡灰色，然后悄悄地动了起来。
- sound=Chime: There were lights in the shallows. A thimble, a doll's arm, a pair of spectacles, each with its own small gold glow. | 浅水里有光。一枚顶针，一条洋娃娃的胳膊，一副眼镜，各自亮着一小团金色。
-: They were all travelling the same way as I was, like people going home from a fair. | 它们和我朝着同一个方向，像一群赶完集回家的人。
-: One light was different. It was green, and it was coming across the current, straight for my boot. | 只有一点光不一样。它是绿的，横穿过水流，直冲我的靴子而来。
-: A fountain pen. Very old, worn pale where a thumb had held it. I picked it up, and felt it warm through my glove. | 是一支钢笔。很旧了，拇指常按的地方磨得发白。我捡起它，隔着手套都觉得温热。
- flicker bg=causeway_fog sound=Wave: When I looked up, the fog had come in and the posts had gone. | 再抬头时，雾已经漫上来，路桩全不见了。
me sweat: Between the posts. Right. Which posts? | 贴着路桩走。好。路桩呢？
-: The sea came over my ankles. It was extremely cold, and in no hurry at all. | 海水没过了脚踝。冷得要命，而且一点也不着急。
lodger enter: Hm, hm, hmm. | 嗯～嗯～嗯～
-: Someone small stood ahead of me, in a wide hat and a long red scarf. I could see the fog through their coat. | 前面站着一个小小的人影，戴宽檐帽，围一条长长的红围巾。透过那件大衣，我看得见雾。
me: Excuse me. Is this the way to the Vault? | 请问，去微光阁是走这边吗？
-: The figure looked at me for a long time, the way you look at an old photograph. Then it turned and walked. | 那人影看了我很久，像在看一张老照片。然后它转过身，走了起来。
-: I put my feet where it put its feet. That was easy. We had just the same stride. | 它踩哪儿，我就踩哪儿。这倒不难，我们的步子正好一样大。
lodger exit: Stay. | 留下。
- fade bg=vault_dusk music=GLIMMER: Then there was rock under me, and a tower over me, and no one there at all. | 接着，脚下是礁石，头顶是高塔，身边一个人也没有。
- sound=Wave: Behind me the sea closed over the road like a book. | 在我身后，大海像合上一本书那样，合上了那条路。
- door sound=Creak: The door opened before I could knock. | 我还没敲，门就开了。
odile enter: You are the cataloguer. You are four minutes late and wet to the knee. | 你就是编目员。你迟到了四分钟，并且湿到了膝盖。
me: Somebody showed me the way. Small person, red scarf. | 有人给我带了路。个子小小的，围着红围巾。
odile surprise: Indeed? It has never gone out to meet anyone before. | 是吗？它可从来没有出门接过谁。
odile smile: Noted. Come in. Whatever the sea leaves on this step, we keep. | 记下了。进来吧。凡是大海留在这级台阶上的，我们都收。
